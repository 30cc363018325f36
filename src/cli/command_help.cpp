/*
 * Keeps the usage texts and finds a command's text by its name. Both functions return views of
 * constants that last as long as the program, so a caller may keep them and no text is copied. The
 * texts are code page 437 with LF line ends, the degree sign being the byte F8, so they have to
 * pass through the output's encoding before they are shown.
 */
#include "cli/command_help.h"

#include <array>
#include <utility>

namespace brasswick {
namespace {

// Neighbouring literals are joined with nothing between them, so each line brings its own \n. The
// commands stand in the order of kCommandHelp, and a new one needs a line here as well as an entry
// there. Scripts may rely on the exit statuses, so a status changed in the code has to change here
// too.
constexpr std::string_view kProgram =
    "Usage: brasswick                      the calculator's dialogue\n"
    "       brasswick COMMAND [OPTION]... [OPERAND]...\n"
    "       brasswick --batch < ANSWERS\n"
    "       brasswick --help | --version\n"
    "\n"
    "Commands:\n"
    "  page     the natural values and logarithms of the seven functions of ANGLE\n"
    "  arc      the angles up to 360 degrees at which FUNCTION has VALUE\n"
    "  table    FUNCTION from FROM to TO, every STEP minutes\n"
    "  book     pages of printed tables, a degree a page, as text or as a PDF\n"
    "  sight    a sight reduced by haversines, line by line as the tables give it\n"
    "  track    the great-circle distance and initial course, line by line, and\n"
    "           the whole track\n"
    "  fix      a fix from lines of position, LAT LON ZN INTERCEPT a line\n"
    "\n"
    "'brasswick COMMAND --help' gives the usage of a command and every option it\n"
    "takes. Options go before or after the command and its operands, a long one\n"
    "shortened to any part that names it alone; -- ends them.\n"
    "\n"
    "      --batch    the dialogue, its answers read from standard input in order\n"
    "  -h, --help     this usage\n"
    "      --version  the version\n"
    "\n"
    "Exit status:\n"
    "   0  done\n"
    "   1  standard output could not be written, or standard input not read\n"
    "   2  a command line that cannot be run\n"
    "   3  an arc VALUE that no angle has\n"
    "   5  Illegal function call\n"
    "   6  Overflow\n"
    "  11  Division by zero\n"
    "  13  Type mismatch\n"
    "  62  Input past end of file\n";

// The degree sign has a literal of its own because a hex escape takes in every hex digit after it:
// written together, \xF813 would be one number too large for a char. The range 5 to 11 is the one
// readPlaces accepts. The form with a blank is in quotes because a shell would otherwise pass it
// as two operands.
constexpr std::string_view kPage =
    "Usage: brasswick page [-p PLACES] ANGLE...\n"
    "The natural values and logarithms of the haversine, sine, cosecant, tangent,\n"
    "cotangent, secant and cosine of each ANGLE, as the dialogue's page shows\n"
    "them, an empty line between two pages.\n"
    "\n"
    "  -p, --places=PLACES  decimal places, 5 to 11 (default 5)\n"
    "  -h, --help           this usage\n"
    "\n"
    "ANGLE: degrees (47, 47.2233, -47) or degrees and minutes (47:13.4,\n"
    "47"
    "\xF8"
    "13.4' or \"47 13.4\"); a sign in front is the whole angle's. \"-\" reads\n"
    "one ANGLE a line from standard input.\n";

// The examples of the four notations are all the value 0.5. Its log10 is -0.30103; log writes that
// as the characteristic -1 and the positive mantissa .69897, since -1 + 0.69897 = -0.30103;
// tabular adds 10, giving 9.69897. An example changed alone would no longer agree with the others.
constexpr std::string_view kArc =
    "Usage: brasswick arc [-n NOTATION] [-p PLACES] [--csv] FUNCTION VALUE...\n"
    "The angles up to 360 degrees at which FUNCTION has each VALUE, as the\n"
    "dialogue's inverse screen shows them, an empty line between two.\n"
    "\n"
    "  -n, --notation=NOTATION  VALUE is natural (0.5, the default), log\n"
    "                           (-1.69897), tabular (9.69897) or log10\n"
    "                           (-0.30103); the page's forms \"-1. .69897\" and\n"
    "                           \"(9) .69897\" are read in theirs\n"
    "  -p, --places=PLACES      decimal places, 5 to 11 (default 5)\n"
    "      --csv                one line a VALUE: its angles in decimal degrees\n"
    "  -h, --help               this usage\n"
    "\n"
    "FUNCTION: haversine (hav), sine (sin), cosecant (csc, cosec), tangent (tan),\n"
    "cotangent (cot, cotan), secant (sec) or cosine (cos), in either case. \"-\"\n"
    "reads one VALUE a line from standard input.\n";

// Both ends are rows, so 47 to 48 at the default step gives 61 of them. The two outputs differ in
// the logarithm: for a sine of 0.5 the plain table has the tabular 9.69897, --csv the common
// -0.30103.
constexpr std::string_view kTable =
    "Usage: brasswick table [-s STEP] [-p PLACES] [--csv] FUNCTION FROM TO\n"
    "FUNCTION from FROM to TO, both included, a row an angle: the angle, the\n"
    "natural value and the logarithm in the tabular form of printed tables.\n"
    "\n"
    "  -s, --step=MINUTES   the step in minutes (default 1)\n"
    "  -p, --places=PLACES  decimal places, 5 to 11 (default 5)\n"
    "      --csv            comma-separated: decimal degrees, the natural value\n"
    "                       and its common logarithm\n"
    "  -h, --help           this usage\n"
    "\n"
    "FUNCTION: haversine (hav), sine (sin), cosecant (csc, cosec), tangent (tan),\n"
    "cotangent (cot, cotan), secant (sec) or cosine (cos). FROM and TO: degrees\n"
    "(47, -47) or degrees and minutes (47:13.4, 47"
    "\xF8"
    "13.4' or \"47 13.4\").\n";

// The defaults and limits restate what readRequest does, so the two change together: 89 and 179
// come from lastBookDegree, FROM alone gives a single degree, and --paper is refused without
// --pdf.
constexpr std::string_view kBook =
    "Usage: brasswick book [OPTION]... [FROM [TO]]\n"
    "Pages of printed tables of logarithms, a degree a page, from FROM to TO\n"
    "whole degrees (default 0 to 89, haversines 0 to 179; FROM alone when TO is\n"
    "left out), a form feed between two pages, or the same pages as a PDF.\n"
    "\n"
    "  -f, --functions=LIST  some of sine, cosecant, tangent, cotangent, secant\n"
    "                        and cosine, their names separated by commas\n"
    "      --haversine       haversine pages instead, 0 to 179 degrees\n"
    "  -s, --step=MINUTES    a row every 1 (default), 0.5 or 0.1 minutes\n"
    "      --natural         a natural column beside each logarithm's\n"
    "  -p, --places=PLACES   decimal places, 5 to 11 (default 5)\n"
    "      --pdf=FILE        the book as a PDF in FILE (\"-\": standard output)\n"
    "      --paper=PAPER     the PDF's paper: a4 (default) or letter\n"
    "  -h, --help            this usage\n";

// The brackets in the usage carry rules: the hour angle comes as LHA or as GHA with LON, and --ho
// excludes --hs, inside whose brackets the corrections stand. Signs matter too: LHA runs westward
// and west longitude is negative, so GHA 100 with LON 30W makes LHA 70.
constexpr std::string_view kSight =
    "Usage: brasswick sight LAT DEC (--lha LHA | --gha GHA --lon LON)\n"
    "                       [--ho HO | --hs HS [--ic MINUTES] [--eye HEIGHT]\n"
    "                       [--limb lower|upper|centre] [--sd MINUTES]\n"
    "                       [--hp MINUTES] [--temp CELSIUS] [--pressure HPA]]\n"
    "                       [-p PLACES] [--csv]\n"
    "\n"
    "A sight reduced by haversines, every line as the tables give it, and the\n"
    "same straight through.\n"
    "\n"
    "  LAT, DEC                 the latitude and the declination, named N or S\n"
    "                           (50:12.3N, 20"
    "\xF8"
    "05.1'S) or signed, north positive\n"
    "      --lha=LHA            the local hour angle, westward (any size, reduced)\n"
    "      --gha=GHA            the Greenwich hour angle, with --lon\n"
    "      --lon=LON            the longitude, named E or W or signed, east positive\n"
    "      --ho=HO              the observed altitude, -90 to 90: the intercept\n"
    "      --hs=HS              the sextant altitude, 0 to 90, instead: its\n"
    "                           corrections to Ho, then the intercept\n"
    "      --ic=MINUTES         the index correction, signed, added (default none)\n"
    "      --eye=HEIGHT         the height of eye in metres (2.4), or feet (10ft):\n"
    "                           the dip\n"
    "      --limb=LIMB          lower or upper (with --sd), or centre\n"
    "      --sd=MINUTES         the semi-diameter of the Sun or the Moon\n"
    "      --hp=MINUTES         the horizontal parallax: the parallax in altitude\n"
    "      --temp=CELSIUS       the air temperature for refraction (default 10)\n"
    "      --pressure=HPA       the pressure for refraction (default 1010)\n"
    "  -p, --places=PLACES      the tables' places, 5 to 11 (default 5)\n"
    "      --csv                the names of the fields and their values\n"
    "  -h, --help               this usage\n"
    "\n"
    "An angle is degrees (50.205), or whole degrees and minutes below 60\n"
    "(50:12.3, 50"
    "\xF8"
    "12.3', \"50 12.3\"), signed or named.\n";

// The degree sign falls inside an aligned line here. It is one byte and one column, so the columns
// have to be counted on the joined line, not on the pieces in the source. In the example, 004
// degrees 30.0'W is -4.5 when signed.
constexpr std::string_view kTrack =
    "Usage: brasswick track LAT1 LON1 LAT2 LON2 [--waypoints DEGREES] [-p PLACES]\n"
    "                       [--csv]\n"
    "\n"
    "The great-circle distance and initial course from the first position to\n"
    "the second by haversines, every line as the tables give it, and the same\n"
    "straight through; then the whole track straight through: the final course,\n"
    "the vertex, the rhumb line and the waypoints.\n"
    "\n"
    "  LAT1, LAT2               latitudes, named N or S (50:12.3N) or signed,\n"
    "                           north positive\n"
    "  LON1, LON2               longitudes, named E or W (004"
    "\xF8"
    "30.0'W) or signed,\n"
    "                           east positive\n"
    "      --waypoints=DEGREES  the positions every DEGREES of longitude from the\n"
    "                           first, and the rhumb line of each leg\n"
    "  -p, --places=PLACES      the tables' places, 5 to 11 (default 5)\n"
    "      --csv                the names of the fields and their values\n"
    "  -h, --help               this usage\n"
    "\n"
    "An angle is degrees (50.205), or whole degrees and minutes below 60\n"
    "(50:12.3, 50"
    "\xF8"
    "12.3', \"50 12.3\"), signed or named.\n";

// --run belongs to a line of the input, not to the command line, so it stands in the line's format
// and not among the options. The intercept 5.0T equals +5.0, and 2.5A equals -2.5. The CSV output
// of sight is promised as input, which ties its fields to what this command reads.
constexpr std::string_view kFix =
    "Usage: brasswick fix [FILE|-] [-p PLACES] [--csv] [--pdf FILE [--paper a4|letter]]\n"
    "\n"
    "A fix from lines of position by least squares, read one a line from FILE\n"
    "or standard input:\n"
    "\n"
    "  LAT LON ZN INTERCEPT [--run COURSE DISTANCE]\n"
    "\n"
    "the assumed position, the azimuth in degrees and the intercept in miles,\n"
    "T toward or A away (5.0T, 2.5A) or signed, toward positive (+5.0); --run\n"
    "advances the line by the ship's run to the time of the last sight. The\n"
    "two lines of 'brasswick sight ... --csv' are read as they are. Blank\n"
    "lines and lines starting with # are skipped. Every line is brought to the\n"
    "first line's assumed position.\n"
    "\n"
    "  -p, --places=PLACES      the sums' decimal places, 5 to 11 (default 5)\n"
    "      --csv                the names of the fields and their values\n"
    "      --pdf=FILE           the plotting sheet as a PDF too (- for standard\n"
    "                           output, instead of the form)\n"
    "      --paper=PAPER        a4 (default) or letter\n"
    "  -h, --help               this usage\n";

// The count is written out: an eighth entry does not compile until it is raised, while a count too
// high leaves pairs with an empty name and text. The outer braces are those of std::array, the
// inner ones those of the array it holds.
constexpr std::array<std::pair<std::string_view, std::string_view>, 7> kCommandHelp = {{
    {"page", kPage},
    {"arc", kArc},
    {"table", kTable},
    {"book", kBook},
    {"sight", kSight},
    {"track", kTrack},
    {"fix", kFix},
}};

}  // namespace

std::string_view programHelp() { return kProgram; }

// The name has to match in full and in case: "book" finds kBook, while "Book" and "boo" find
// nothing.
std::string_view commandHelp(std::string_view command) {
  for (const auto& [name, help] : kCommandHelp) {
    if (name == command) return help;
  }
  // An empty view marks an unknown command; it cannot be mistaken for a usage text, as none in the
  // table is empty.
  return {};
}

}  // namespace brasswick
