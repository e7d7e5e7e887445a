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

# run_tests PRESET: CTest starts the tests that took longest last time first, so that the run does not end waiting on
# a long one that started late. The times are kept in the cache folder too, for a fresh clone.
run_tests() {
    echo "== Testing ($1)"
    local times=${XDG_CACHE_HOME:-$HOME/.cache}/pawvale/test-times-$1.txt status=0
    local kept=build/$1/Testing/Temporary/CTestCostData.txt
    if [[ ! -f $kept && -f $times ]]; then
        mkdir -p "${kept%/*}" && cp "$times" "$kept"
    fi
    env -u DISPLAY -u WAYLAND_DISPLAY ctest --preset "$1" --parallel "$(nproc)" || status=$?
    if [[ -f $kept ]]; then
        mkdir -p "${times%/*}" && cp "$kept" "$times"
    fi
    return "$status"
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
# A source that passed before, with the same command, headers, checks and clang-tidy, is not checked again: each pass
# leaves a key in the cache folder, made from all of those, as the compiler's cache does for objects.
# clang-tidy is a later release than the compiler, which finds the same faults in a third of the time, so it reads
# the precompiled header's text in place of the compiler's binary form of it.
static_checks() {
    echo "== Checking with clang-tidy ($1)"
    local cache=${XDG_CACHE_HOME:-$HOME/.cache}/pawvale/clang-tidy key file keys=() files=()
    mkdir -p "$cache"
    tidy_database "$1"
    while read -r key file; do
        [[ -e $cache/$key ]] && continue
        keys+=("$key")
        files+=("^$(sed 's/[][\\.+*?^$(){}|]/\\&/g' <<<"$file")\$")
    done < <(tidy_keys "$1" "$PWD/${2:-(src|tools|tests)/}")
    echo "${#files[@]} sources changed since they last passed"
    ((${#files[@]})) || return 0
    run-clang-tidy-22 -p "build/$1/tidy" -j "$(nproc)" -quiet "${files[@]}" 2>&1 | {
        # Leaves out the progress lines and the counts of what was found outside our code.
        grep -v -e '^\[ *[0-9]*/[0-9]*\]' -e 'warnings generated\.$' -e '^Suppressed [0-9]* warnings' \
            -e '^Use -header-filter' -e '^$' -e '^Running clang-tidy' || true
    } || return 1
    for key in "${keys[@]}"; do : >"$cache/$key"; done
}

# tidy_database PRESET: the preset's compile database for clang-tidy, in build/PRESET/tidy/, where each command
# includes a copy of the precompiled header's text. The copy has no binary form beside it for clang to pick up.
tidy_database() {
    local build=build/$1 header=$PWD/build/$1/tidy/Precompiled.h
    mkdir -p "$build/tidy"
    cp "$build/CMakeFiles/precompiled.dir/cmake_pch.hxx" "$header"
    sed -E "s|-Xclang -include-pch -Xclang [^ ]+ -Xclang -include -Xclang [^ \"]+|-include $header|" \
        "$build/compile_commands.json" >"$build/tidy/compile_commands.json"
}

# tidy_keys PRESET PATTERN: a line for each source of the preset's compile database whose path matches the pattern,
# the key of what its check depends on, then the path. Paths inside the checkout are taken relative to it, so that a
# fresh clone finds the keys that another left.
tidy_keys() {
    local build=build/$1 pattern=$2 setup inputs=build/$1/tidy-inputs
    setup=$({ clang-tidy-22 --version; cat .clang-tidy; } | sha256sum)
    # Every object's headers, as the last build found them.
    ninja -C "$build" -t deps >"$build/tidy-deps.txt"
    awk '/^ +/ { print $1 }' "$build/tidy-deps.txt" | sort -u | (cd "$build" && xargs -r -d '\n' sha256sum) \
        >"$build/tidy-hashes.txt"
    # What each source's check depends on goes to a file of its own, named by the source's number.
    rm -rf "$inputs" && mkdir "$inputs"
    awk -v root="$PWD/" -v pattern="$pattern" -v setup="$setup" -v inputs="$inputs" '
        function relative(path) { return index(path, root) == 1 ? substr(path, length(root) + 1) : path }
        function unrooted(text,    at, out) {
            while ((at = index(text, root)) > 0) { out = out substr(text, 1, at - 1); text = substr(text, at + length(root)) }
            return out text
        }
        FILENAME ~ /compile_commands/ {
            if ($0 ~ /^  "command": /) command = $0
            if ($0 ~ /^  "file": /) {
                file = $0; sub(/^  "file": "/, "", file); sub(/",?$/, "", file)
                object = command; sub(/.* -o /, "", object); sub(/ .*/, "", object)
                if (file ~ "^" pattern) { sources[object] = file; commands[file] = unrooted(command) }
            }
            next
        }
        FILENAME ~ /tidy-hashes/ { hash[$2] = $1; next }
        /^[^ ]/ {
            if (out != "") close(out)
            object = $1; sub(/:$/, "", object)
            out = ""
            if (object in sources) {
                out = inputs "/" ++count
                print count, sources[object] >(inputs "/index")
                print setup >out; print commands[sources[object]] >out
            }
            next
        }
        /^ +/ && out != "" { print relative($1), hash[$1] >out }
    ' "$build/tidy/compile_commands.json" "$build/tidy-hashes.txt" "$build/tidy-deps.txt"
    [[ -f $inputs/index ]] || return 0
    local -x LC_ALL=C
    join <(sort "$inputs/index") \
        <(cd "$inputs" && find . -name '[0-9]*' -printf '%f\n' | xargs -r sha256sum | awk '{ print $2, $1 }' | sort) |
        awk '{ print $3, $2 }'
}
