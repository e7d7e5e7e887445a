# Shared by ./play, ./check and .ci/run, which source it from the project's root.

# Installs whatever packages.txt lists and this machine lacks.
install_missing_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' packages.txt); do
        dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null | grep -qx installed || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "== Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    echo "== Building ($preset)"
    [[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
    cmake --build --preset "$preset" ${1:+--target "$@"}
}

# run_tests PRESET
run_tests() {
    echo "== Testing ($1)"
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$1" --parallel "$(nproc)"
}

# fuzz PRESET: runs each fuzzer from its seeds for a fixed number of inputs, so that a run can be repeated.
fuzz() {
    local fuzzer found
    found=$(mktemp -d)
    for fuzzer in "build/$1/bin/pawvale-fuzz-"*; do
        echo "== Fuzzing ${fuzzer##*/pawvale-fuzz-}"
        mkdir -p "$found/${fuzzer##*/}"
        "$fuzzer" -seed=1 -runs=5000 -max_len=16384 -timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=256 \
            -verbosity=0 -print_funcs=0 -print_final_stats=1 \
            "$found/${fuzzer##*/}" "tests/fuzz/seeds/${fuzzer##*/pawvale-fuzz-}"
    done
    rm -rf "$found"
}

# bench PRESET: the benchmarks, held to every limit but those on time, which a busy machine can't promise.
bench() {
    echo "== Benchmarking, times reported but not held"
    local log="build/$1/bench.log"
    if ! "build/$1/bin/pawvale-bench" --untimed >"$log" 2>&1; then
        cat "$log"
        return 1
    fi
    grep -e '/iterations:' -e 'not held' -e '^Peak' -e 'MB after trip' "$log"
}

# static_checks PRESET [FOLDERS]: clang-tidy over our own sources, or those of the folders given as a regular
# expression, with the root's .clang-tidy, failing on any finding. Only a preset's compile database has its files.
static_checks() {
    echo "== Checking with clang-tidy ($1)"
    run-clang-tidy-19 -p "build/$1" -j "$(nproc)" -quiet "$PWD/${2:-(src|tools|tests)/}" 2>&1 | {
        # Leaves out the progress lines and the counts of what was found outside our code.
        grep -v -e '^\[ *[0-9]*/[0-9]*\]' -e 'warnings generated\.$' -e '^Suppressed [0-9]* warnings' \
            -e '^Use -header-filter' -e '^$' || true
    }
}
