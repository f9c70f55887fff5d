# Shared by the scripts here and by CI. Leaves the shell at the top of the project.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

# The packages that every build needs. A script names them with its own in one call of need, so
# that all that is missing is named, or installed, at once.
build_packages=(g++ cmake make)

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
                "Install them as root (apt-get install ${missing[*]}), then run $0 again." >&2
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

# writable FOLDER: fails with advice if FOLDER holds a folder that this user cannot write to, as
# when root has built there. Files of another user's do no harm: a build replaces them.
writable() {
    local folder=$1 blocked owner where
    [[ -e $folder ]] || return 0
    blocked=$(find "$folder" -type d ! -writable -print -quit)
    [[ -n $blocked ]] || return 0
    owner=$(stat -c %U "$blocked")
    where=$PWD/$folder
    [[ $blocked == "$folder" ]] || where+=" (its folder ${blocked#"$folder"/})"
    if [[ $owner == "$(id -un)" ]]; then
        echo "$where is not writable. Make it writable (chmod -R u+w $PWD/$folder), then run $0 again." >&2
    else
        echo "$where belongs to $owner, so you cannot build there. Have $owner remove it" \
            "(rm -r $PWD/$folder), then run $0 again." >&2
    fi
    return 1
}

# build FOLDER [CMAKE_OPTION...]: configures and builds, showing the output only on failure.
# Builds everything, unless $target names one target.
build() {
    local folder=$1 first=
    shift
    need "${build_packages[@]}"
    writable "$folder"
    [[ -f $folder/CMakeCache.txt ]] || first=' (a first build takes a little while)'
    mkdir -p "$folder"
    # Removed first, so that a log that another user left is never shown as this build's.
    rm -f "$folder/build.log"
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
