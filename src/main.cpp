#include "menus/main_menu.h"
#include "terminal/platform.h"

int main() { return brasswick::runOnPlatform(brasswick::runCalculator); }
