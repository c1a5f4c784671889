# Shared by the project's commands, which set `root` to the project's folder first.

fail() {
    echo "${0##*/}: $*" >&2
    exit 1
}

# Installs those of packages.txt, and of the arguments, that are missing.
install_packages() {
    local wanted installed missing sudo=()
    wanted=$(grep -v -e '^#' -e '^$' <(cat "$root/packages.txt" && printf '%s\n' "$@"))
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' $wanted 2>/dev/null | sed -n 's/^installed //p') || true
    missing=$(grep -vxF "$installed" <<<"$wanted") || return 0
    if [ "$(id -u)" != 0 ]; then
        command -v sudo >/dev/null || fail "install these packages as root first:" $missing
        sudo=(sudo)
    fi
    echo "Installing" $missing >&2
    "${sudo[@]}" apt-get update >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing >&2
}

# build PRESET FOLDER [TARGET]...
build() {
    local preset=$1 folder=$2
    shift 2
    (
        cd "$root"
        [ "$folder/build.ninja" -nt CMakePresets.json ] || cmake --preset "$preset"
        # Says nothing when there is nothing to do.
        cmake --build --preset "$preset" ${1:+--target "$@"} | sed -u '/Re-checking globbed\|no work to do/d'
    ) >&2
}

# run_tests FOLDER [CTEST FLAG]...
#
# AddressSanitizer guesses the bounds of a thread-local block that a library loaded later (the toolkit's
# JPEG plugin) allocates, from the 16 bytes before it. When the block happens to start 16 bytes into a
# page, those are the allocator's own header, and the leak check at exit then reads far out of bounds
# and dies. Such blocks are ordinary heap blocks, which the leak check scans anyway.
#
# A test that grows past 6 GB is stopped with a report of where its memory went, rather than left to
# take the memory of the whole machine until the kernel kills something.
run_tests() {
    env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy UBSAN_OPTIONS=print_stacktrace=1 \
        ASAN_OPTIONS=intercept_tls_get_addr=0:hard_rss_limit_mb=6144 \
        LSAN_OPTIONS="suppressions=$root/tests/leaks.supp:print_suppressions=0" \
        ctest --parallel "$(nproc)" --output-on-failure --no-tests=error --test-dir "$@"
}
