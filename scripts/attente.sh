# What the desktop scripts share, sourced by them.

# attendre DESCRIPTION CONDITION... runs the condition every 0.1 s until it holds, for up to 20 s; then says on the
# error output what did not answer, in the calling script's name, and fails.
attendre() {
    local description=$1
    shift
    for _ in $(seq 200); do
        if "$@"; then
            return 0
        fi
        sleep 0.1
    done
    echo "$(basename "$0" .sh): $description ne répond pas" >&2
    return 1
}

# exiger PROGRAM:PACKAGE... ends the calling script, before it starts anything, when one of the programs is not
# installed: it says which, and the package that has each, and ends with code 77, which CTest takes for a skipped test
# (tests/CMakeLists.txt) and every other caller for a failure. A desktop test on a machine without its servers is then
# reported as not run, at once, instead of failing after waits that cannot end.
exiger() {
    local manquants=() programme
    for programme in "$@"; do
        command -v "${programme%%:*}" >/dev/null || manquants+=("${programme%%:*} (paquet ${programme#*:})")
    done
    [ ${#manquants[@]} -eq 0 ] && return 0
    local liste
    liste=$(printf ', %s' "${manquants[@]}")
    echo "$(basename "$0" .sh): non lancé, faute de : ${liste:2}" >&2
    exit 77
}
