#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, with no display needed: most on Qt's offscreen platform, and
# those that need a real desktop (label "x11") on a virtual X server with a window manager that scripts/bureau_x.sh
# starts for them and stops afterwards, once under openbox and once under metacity, and in the first build once more
# under xfwm4 and under mutter. Then builds a second time with AddressSanitizer and UndefinedBehaviorSanitizer (in
# ./build-asan) and runs every test again under them, the same way. Last, the Debian package's stages (scripts/verifier_paquet_debian.sh).
set -euo pipefail
racine=$(cd "$(dirname "$0")/.." && pwd)
"$racine/scripts/preparer.sh"

export QT_QPA_PLATFORM=offscreen
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"

# ctest, a test whose only fault was LeakSanitizer's own crash at its end run once more (scripts/ctest_sanitiseurs.sh).
tester() { # tester BUILD_FOLDER WINDOW_MANAGER...
    local build=$1
    shift
    bash "$racine/scripts/ctest_sanitiseurs.sh" "$build" --output-on-failure --timeout 600 --label-exclude x11
    # The desktop tests under window managers of different families, each on a desktop of its own.
    for gestionnaire in "$@"; do
        "$racine/scripts/bureau_x.sh" --gestionnaire "$gestionnaire" \
            bash "$racine/scripts/ctest_sanitiseurs.sh" "$build" --output-on-failure --timeout 600 --label-regex x11
    done
}

# Every test, and nothing left out: a missing development file stops the build, a missing desktop server fails its
# test.
"$racine/scripts/construire.sh" "$racine/build" -DCOMMANDE_BENCH=ON -DCOMMANDE_TESTS_COMPLETS=ON
tester "$racine/build" openbox metacity xfwm4 mutter

# The benchmarks are left out of this build: they measure nothing meaningful under the sanitizers. -O1 builds a
# quarter faster than -O2 and runs the tests as fast; without NDEBUG the assertions are checked too.
"$racine/scripts/construire.sh" "$racine/build-asan" -DCOMMANDE_SANITIZERS=ON -DCOMMANDE_BENCH=OFF \
    -DCOMMANDE_TESTS_COMPLETS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g"
# Leaks are reported too; undefined behaviour stops the test at once, with its stack.
export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
tester "$racine/build-asan" openbox metacity

# The Debian package: built by dpkg-buildpackage, checked by lintian, blhc and hardening-check, built again identical,
# its installed files and program tested by autopkgtest, and the same picture on a minimal Debian 12.
bash "$racine/scripts/verifier_paquet_debian.sh" "$racine/build"
