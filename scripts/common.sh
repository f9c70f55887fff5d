# Shared by the scripts here and by CI. Leaves the shell at the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# need PACKAGE...: installs those of the Debian packages that are missing.
need() {
    if ! command -v apt-get >/dev/null; then
        echo "Not a Debian system; assuming that these are installed: $*" >&2
        return
    fi
    local package missing=() as_root=() log
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}." \
                "Install them as root (apt-get install ${missing[*]}), or run this as root." >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    # The package manager's output goes to a log, shown only if it fails.
    log=$(mktemp)
    if ! { "${as_root[@]}" apt-get update -qq &&
        "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -qq --no-install-recommends "${missing[@]}"; } >"$log" 2>&1; then
        cat "$log" >&2
        rm -f "$log"
        return 1
    fi
    rm -f "$log"
}

# build FOLDER [CMAKE_OPTION...]: configures and builds, showing the output only on failure.
# Builds everything, unless $target names one target.
build() {
    local folder=$1 first=
    shift
    need g++ cmake make
    [[ -f $folder/CMakeCache.txt ]] || first=' (a first build takes a little while)'
    mkdir -p "$folder"
    echo "Building in $folder$first" >&2
    { cmake -S . -B "$folder" "$@" &&
        cmake --build "$folder" --target "${target:-all}" -j "$(nproc)"; } >"$folder/build.log" 2>&1 || {
        grep -v -e '^\[ *[0-9]*%\]' "$folder/build.log" >&2
        return 1
    }
}

# run_tests FOLDER [CTEST_OPTION...]
run_tests() {
    ctest --test-dir "$@" -j "$(nproc)" --output-on-failure --no-tests=error
}
