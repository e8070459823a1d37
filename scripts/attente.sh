# The desktop scripts' one wait, sourced by them: attendre DESCRIPTION CONDITION... runs the condition every 0.1 s
# until it holds, for up to 20 s; then says on the error output what did not answer, in the calling script's name,
# and fails.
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
