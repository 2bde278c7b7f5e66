# Sourced by the scripts: sets `jobs`, how many compilers run at once, and `test_jobs`, how many
# tests. JOBS=N in the environment caps both (a shared or small machine); else every processor
# is used. Tests wait much of their time (on worker threads, child processes, a display server),
# so twice as many as processors keeps them busy: 99 s against 139 s for the debug tests on 2
# cores.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not '$jobs'" >&2
    exit 2
fi
if [ -n "${JOBS:-}" ]; then
    test_jobs=$jobs
else
    test_jobs=$((jobs * 2))
fi
