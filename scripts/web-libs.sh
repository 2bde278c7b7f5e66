#!/usr/bin/env bash
# Builds the C libraries of the web build (SDL2, SDL2_ttf with FreeType and HarfBuzz, SDL2_image
# with PNG and JPEG, SDL2_mixer, SQLite, pugixml, zlib) for WebAssembly from Debian's own source
# packages, into a cache folder outside the checkout keyed by their versions. A finished cache is
# reused as it is, so only a fresh machine pays for the build. Prints the cache folder.
#
#   bash scripts/web-libs.sh            # build when missing, print the prefix
#   KESTROVA_WEB_LIBS=DIR               # another cache root (default ~/.cache/kestrova-web)
set -euo pipefail

jobs=${KESTROVA_WEB_JOBS:-6}
root=${KESTROVA_WEB_LIBS:-${XDG_CACHE_HOME:-$HOME/.cache}/kestrova-web}
# Bump the last field when the build flags below change.
packages=(libsdl2 libsdl2-ttf freetype harfbuzz libsdl2-image libpng1.6 libjpeg-turbo zlib
    libsdl2-mixer sqlite3 pugixml)

as_root() { if [ "$(id -u)" = 0 ]; then "$@"; else sudo "$@"; fi; }

log() { echo "web-libs: $*" >&2; }

ensure_deb_src() {
    local list=/etc/apt/sources.list.d/kestrova-deb-src.sources
    if ! apt-get indextargets --format '$(CREATED_BY)' 2>/dev/null | grep -q '^Sources$'; then
        log "adding a deb-src entry ($list) and updating the package lists"
        as_root tee "$list" >/dev/null <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
        as_root apt-get update -qq
    fi
}

# The version key: every source package's version, plus this script's own flags' revision.
versions_key() {
    local key="" pkg version
    for pkg in "${packages[@]}"; do
        version=$(apt-cache showsrc "$pkg" 2>/dev/null | awk '/^Version:/ {print $2; exit}')
        [ -n "$version" ] || { log "no source package $pkg"; exit 1; }
        key+="$pkg=$version;"
    done
    key+="emcc=$(emcc -dumpversion);flags=1"
    echo "$key" | sha256sum | cut -c1-16
}

need() {
    command -v "$1" >/dev/null || {
        log "installing $2"
        as_root apt-get install -y -qq "$2" >/dev/null
    }
}

need emcc emscripten
need cmake cmake
need dpkg-source dpkg-dev
need tclsh tcl
ensure_deb_src
prefix="$root/$(versions_key)"
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

# An interrupted build goes on from the last library it finished (one stamp each).
src="$root/src"
stamps="$prefix/.stamps"
mkdir -p "$prefix/lib" "$prefix/include" "$src" "$stamps"
cd "$src"
if [ ! -f "$src/.extracted" ]; then
    log "fetching the source packages into $src"
    apt-get source -qq --download-only "${packages[@]}" >/dev/null
    for dsc in *.dsc; do
        dpkg-source --no-check -x "$dsc" >/dev/null
    done
    touch "$src/.extracted"
fi
done_before() { [ -f "$stamps/$1" ]; }
finished() { touch "$stamps/$1"; }
dir_of() { find "$src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }

# Debian keeps the node modules emcc runs (acorn) where a node from elsewhere does not look.
export NODE_PATH=${NODE_PATH:+$NODE_PATH:}/usr/share/nodejs
cflags="-O2"
cmake_common=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF
    -DCMAKE_C_FLAGS="$cflags" -DCMAKE_CXX_FLAGS="$cflags" -DCMAKE_PREFIX_PATH="$prefix"
    -DCMAKE_FIND_ROOT_PATH="$prefix" -G Ninja)

cmake_build() { # dir, cmake args...
    local dir=$1
    shift
    log "building $(basename "$dir")"
    emcmake cmake -S "$dir" -B "$dir/build-web" "${cmake_common[@]}" "$@" >"$dir/build-web.log" 2>&1 ||
        { tail -40 "$dir/build-web.log"; exit 1; }
    cmake --build "$dir/build-web" -j"$jobs" >>"$dir/build-web.log" 2>&1 ||
        { tail -40 "$dir/build-web.log"; exit 1; }
    cmake --install "$dir/build-web" >>"$dir/build-web.log" 2>&1
}

# Compiles C files straight into one static library (for libraries whose own build is all
# optional back ends): name, cflags, files...
direct_build() {
    local name=$1 flags=$2
    shift 2
    log "building $name"
    local objs=() f o
    mkdir -p "$src/obj-$name"
    for f in "$@"; do
        o="$src/obj-$name/$(basename "${f%.*}").o"
        # shellcheck disable=SC2086
        emcc $cflags $flags -c "$f" -o "$o" &
        objs+=("$o")
        while [ "$(jobs -rp | wc -l)" -ge "$jobs" ]; do wait -n; done
    done
    wait
    emar rcs "$prefix/lib/lib$name.a" "${objs[@]}"
}

zlib=$(dir_of zlib)
if ! done_before zlib; then
    direct_build z "-DHAVE_UNISTD_H -DHAVE_STDARG_H" "$zlib"/{adler32,compress,crc32,deflate,gzclose,gzlib,gzread,gzwrite}.c \
        "$zlib"/{infback,inffast,inflate,inftrees,trees,uncompr,zutil}.c
    cp "$zlib/zlib.h" "$zlib/zconf.h" "$prefix/include/"
    finished zlib
fi

step() { # name, command...: runs the command once per cache
    local name=$1
    shift
    done_before "$name" || { "$@" && finished "$name"; }
}

step png cmake_build "$(dir_of libpng1.6)" -DPNG_SHARED=OFF -DPNG_TESTS=OFF \
    -DPNG_EXECUTABLES=OFF -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include" \
    -DM_LIBRARY=

step jpeg cmake_build "$(dir_of libjpeg-turbo)" -DENABLE_SHARED=OFF -DWITH_SIMD=OFF \
    -DWITH_TURBOJPEG=OFF -DWITH_JAVA=OFF -DHAVE_SIZE_T=TRUE -DSIZE_T=4 -DHAVE_UNSIGNED_LONG=TRUE \
    -DUNSIGNED_LONG=4

step freetype cmake_build "$(dir_of freetype)" -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_BROTLI=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_PNG=ON -DFT_REQUIRE_ZLIB=ON \
    -DZLIB_LIBRARY="$prefix/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix/include"

# HarfBuzz's single-file build, with FreeType, without threads.
build_harfbuzz() {
    local hb
    hb=$(dir_of harfbuzz)
    log "building harfbuzz"
    em++ $cflags -std=c++17 -fno-exceptions -fno-rtti -DHAVE_FREETYPE=1 -DHB_NO_MT \
        -I"$prefix/include/freetype2" -c "$hb/src/harfbuzz.cc" -o "$src/harfbuzz.o"
    emar rcs "$prefix/lib/libharfbuzz.a" "$src/harfbuzz.o"
    mkdir -p "$prefix/include/harfbuzz"
    cp "$hb"/src/hb*.h "$prefix/include/harfbuzz/"
}
step harfbuzz build_harfbuzz

step sdl2 cmake_build "$(dir_of libsdl2)" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF \
    -DSDL_THREADS=OFF -DSDL_PTHREADS=OFF

build_ttf() {
    local ttf
    ttf=$(dir_of libsdl2-ttf)
    direct_build SDL2_ttf "-DTTF_USE_HARFBUZZ=1 -I$prefix/include/SDL2 \
        -I$prefix/include/freetype2 -I$prefix/include/harfbuzz" "$ttf/SDL_ttf.c"
    cp "$ttf/SDL_ttf.h" "$prefix/include/SDL2/"
}
step ttf build_ttf

build_image() {
    local img files=()
    img=$(dir_of libsdl2-image)
    for f in "$img"/IMG*.c; do
        [ "$(basename "$f")" = IMG_WIC.c ] || files+=("$f")
    done
    direct_build SDL2_image "-DLOAD_PNG -DLOAD_JPG -DLOAD_SVG -DLOAD_BMP \
        -I$prefix/include/SDL2 -I$prefix/include -I$img" "${files[@]}"
    cp "$img/SDL_image.h" "$prefix/include/SDL2/"
}
step image build_image

build_mixer() {
    local mix
    mix=$(dir_of libsdl2-mixer)
    direct_build SDL2_mixer "-DMUSIC_WAV -DMUSIC_OGG -DOGG_USE_STB -I$prefix/include/SDL2 \
        -I$mix/include -I$mix/src -I$mix/src/codecs" "$mix"/src/*.c \
        "$mix"/src/codecs/{load_aiff,load_voc,mp3utils,music_wav,music_ogg_stb,music_ogg}.c
    cp "$mix/include/SDL_mixer.h" "$prefix/include/SDL2/"
}
step mixer build_mixer

# SQLite's amalgamation is generated by the host's tools, then compiled for WebAssembly without
# threads (the web build has none) and without the write-ahead log (it needs shared memory).
build_sqlite() {
    local sq
    sq=$(dir_of sqlite3)
    log "building sqlite3"
    (cd "$sq" && { [ -f Makefile ] || ./configure -q >/dev/null; } && make -s sqlite3.c >/dev/null)
    emcc $cflags -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_WAL -DSQLITE_OMIT_LOAD_EXTENSION -DSQLITE_DEFAULT_MEMSTATUS=0 \
        -c "$sq/sqlite3.c" -o "$src/sqlite3.o"
    emar rcs "$prefix/lib/libsqlite3.a" "$src/sqlite3.o"
    cp "$sq/sqlite3.h" "$sq/sqlite3ext.h" "$prefix/include/"
}
step sqlite build_sqlite

build_pugixml() {
    local pugi
    pugi=$(dir_of pugixml)
    log "building pugixml"
    em++ $cflags -std=c++17 -c "$pugi/src/pugixml.cpp" -o "$src/pugixml.o"
    emar rcs "$prefix/lib/libpugixml.a" "$src/pugixml.o"
    cp "$pugi"/src/pugixml.hpp "$pugi"/src/pugiconfig.hpp "$prefix/include/"
}
step pugixml build_pugixml

echo "${packages[*]}" >"$prefix/packages.txt"
touch "$prefix/.complete"
rm -rf "$src"
log "done: $prefix"
echo "$prefix"
