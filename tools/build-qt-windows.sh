#!/usr/bin/env bash
# Qt for 64-bit Windows, cross-built with MinGW-w64 from Debian's own qt6-base source.
#
#   tools/build-qt-windows.sh --prefix       print the prefix this script installs into
#   tools/build-qt-windows.sh WORK_DIR       build it (once per machine) and print the prefix
#
# Debian has Qt 6.4.2 for Linux only; its source package is fetched with apt-get source
# through a private apt configuration in WORK_DIR (the system's apt files are only read).
# Debian's own host tools (moc, rcc, uic of qt6-base-dev-tools) serve the cross-build.
# The prefix lives outside any clone, under /var/cache/util-ked/ (KED_QT_CACHE), named
# after Qt's version and a hash of this script (options and toolchain included), so a
# change of options gives a new prefix. It is installed under a temporary name and renamed when
# whole: a prefix that exists is complete.
set -euo pipefail

QT_VERSION=6.4.2
CACHE_ROOT=${KED_QT_CACHE:-/var/cache/util-ked}

# Only what Util_Ked uses: Core, Gui, Widgets, PrintSupport, Network, Test, the Windows
# platform plugin with the Windows and Vista styles, Qt's bundled third-party libraries.
# Debian's +dfsg source has no src/3rdparty/wintab (tablet events off); without OpenGL
# the Windows plugin of 6.4.2 needs dynamicgl off too. Direct2D stays: without it Gui
# leaves out the DirectWrite font engine that the Windows print engine calls.
QT_OPTIONS=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_opengl=OFF -DFEATURE_dbus=OFF -DFEATURE_vulkan=OFF
  -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
  -DFEATURE_tabletevent=OFF -DFEATURE_dynamicgl=OFF
  -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_network=ON
  -DFEATURE_testlib=ON
  -DFEATURE_style_windows=ON -DFEATURE_style_windowsvista=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF
  -DFEATURE_openssl=OFF -DFEATURE_icu=OFF -DFEATURE_zstd=OFF
)

key=$( (cat "$0"; printf '%s\n' "${QT_OPTIONS[@]}") | sha256sum | cut -c1-12)
PREFIX=$CACHE_ROOT/qt-$QT_VERSION-mingw-w64-$key

if [ "${1:-}" = --prefix ]; then
  echo "$PREFIX"
  exit 0
fi
if [ $# -ne 1 ]; then
  echo "usage : $0 --prefix | $0 DOSSIER_DE_TRAVAIL" >&2
  exit 64
fi
if [ -d "$PREFIX" ]; then
  echo "$PREFIX"
  exit 0
fi

mkdir -p "$1"
WORK=$(cd "$1" && pwd)
log() { echo "[Qt $QT_VERSION pour Windows] $*" >&2; }

# 1. The source, through a deb-src entry of our own (Debian bookworm, main).
fetch_source() {
  local apt=$WORK/apt
  mkdir -p "$apt/sources.list.d" "$apt/lists/partial" "$apt/cache/archives/partial" "$WORK/source"
  : > "$apt/sources.list"
  cat > "$apt/sources.list.d/qt6-base-source.sources" <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
  local options=(-o Dir::Etc::SourceList="$apt/sources.list"
                 -o Dir::Etc::SourceParts="$apt/sources.list.d"
                 -o Dir::State::Lists="$apt/lists"
                 -o Dir::Cache="$apt/cache"
                 -o APT::Sandbox::User=root -qq)
  log "téléchargement des sources (apt-get source qt6-base)"
  apt-get "${options[@]}" update
  (cd "$WORK/source" && apt-get "${options[@]}" source qt6-base >/dev/null)
}

SOURCE_DIR=$(ls -d "$WORK"/source/qt6-base-$QT_VERSION*/ 2>/dev/null | head -1 || true)
if [ -z "$SOURCE_DIR" ] || [ ! -f "$SOURCE_DIR/CMakeLists.txt" ]; then
  rm -rf "$WORK/source"
  fetch_source
  SOURCE_DIR=$(ls -d "$WORK"/source/qt6-base-$QT_VERSION*/ 2>/dev/null | head -1 || true)
  if [ -z "$SOURCE_DIR" ]; then
    echo "apt-get source qt6-base n'a pas donné Qt $QT_VERSION ($(ls "$WORK/source"))" >&2
    exit 1
  fi
fi

# 2. MinGW-w64 with the posix thread model (std::thread), shared runtime DLLs.
TOOLCHAIN=$WORK/mingw-w64-posix.cmake
cat > "$TOOLCHAIN" <<'EOF'
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
EOF

# 3. Configure and build (niced: the machine stays usable), -j as many cores as it has.
BUILD=$WORK/build-$key
launcher=()
if command -v ccache >/dev/null 2>&1; then
  launcher=(-DCMAKE_C_COMPILER_LAUNCHER=ccache -DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
fi
log "configuration dans $BUILD"
nice -n 10 cmake -S "$SOURCE_DIR" -B "$BUILD" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$TOOLCHAIN" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_INSTALL_PREFIX="$PREFIX" "${launcher[@]}" "${QT_OPTIONS[@]}" >"$WORK/configure-$key.log" 2>&1 || {
  tail -40 "$WORK/configure-$key.log" >&2
  exit 1
}
log "compilation (nice, -j$(nproc)) ; journal : $WORK/build-$key.log"
nice -n 10 cmake --build "$BUILD" -j"$(nproc)" >"$WORK/build-$key.log" 2>&1 || {
  grep -B2 -A10 -m3 'error' "$WORK/build-$key.log" >&2 || tail -40 "$WORK/build-$key.log" >&2
  exit 1
}

# 4. Installed beside its final place, then renamed in one step.
staging=$CACHE_ROOT/.staging-$key-$$
rm -rf "$staging"
mkdir -p "$staging"
DESTDIR=$staging cmake --install "$BUILD" >"$WORK/install-$key.log" 2>&1
mv -T "$staging$PREFIX" "$PREFIX"
rm -rf "$staging" "$BUILD"
log "installé dans $PREFIX"
echo "$PREFIX"
