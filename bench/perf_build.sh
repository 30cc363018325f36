# Sourced by the benchmark scripts once they have set source_dir and
# build_dir: installs hyperfine when it is missing and configures build_dir
# as a RelWithDebInfo build without tests when it has no CMake cache yet. A
# sanitizer build is refused: its figures mean nothing.
if ! command -v hyperfine > /dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  $sudo apt-get install -y -qq hyperfine
fi
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
  cmake -S "$source_dir" -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DBRASSWICK_TESTS=OFF -DBRASSWICK_BENCH=OFF > /dev/null
fi
if grep -q '^BRASSWICK_SANITIZE:BOOL=ON' "$build_dir/CMakeCache.txt"; then
  echo "run.sh: $build_dir is a sanitizer build; its figures mean nothing" >&2
  exit 1
fi
