# Sourced by the scripts: sets `jobs`, how many compilers and tests run at once. JOBS=N in the
# environment caps it (a shared or small machine); else every processor is used.
jobs=${JOBS:-$(nproc)}
if ! [[ $jobs =~ ^[1-9][0-9]*$ ]]; then
    echo "JOBS must be a whole number of at least 1, not '$jobs'" >&2
    exit 2
fi
