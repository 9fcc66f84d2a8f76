#!/usr/bin/env bash
# Makes the two downloads for players and prints their paths as its last two lines:
#   zebkin-setup-VERSION-windows-x64.zip      the static zebkin-setup.exe and README.txt
#   zebkin-setup-VERSION-linux-x86_64.tar.xz  the folder zebkin-setup/: the launcher, the Qt
#                                             libraries and xcb plugin it needs, qt.conf and
#                                             README.txt
# VERSION is the one of project() in CMakeLists.txt. Installs what it needs when missing.
#   tools/release.sh [OUT_DIR]      (default: dist in the source tree)
# The programs come from the build folders ZK_RELEASE_LINUX_BUILD (default build-release, made
# as a Release build when new) and ZK_RELEASE_WINDOWS_BUILD (default build-windows); the test
# command passes the ones it has built already.
set -euo pipefail
root=$(realpath "$(dirname "$0")/..")
out=$(realpath -m "${1:-$root/dist}")
linux_build=$(realpath -m "${ZK_RELEASE_LINUX_BUILD:-$root/build-release}")
windows_build=$(realpath -m "${ZK_RELEASE_WINDOWS_BUILD:-$root/build-windows}")
cd "$root"
bash tools/ensure-packages.sh cmake make g++ qt6-base-dev zip xz-utils

fail() {
  echo "release: $*" >&2
  exit 1
}

# A build folder that is already configured keeps its configuration.
if [ ! -e "$linux_build/CMakeCache.txt" ]; then
  cmake -S . -B "$linux_build" -DCMAKE_BUILD_TYPE=Release -DZK_TESTS=OFF >/dev/null
fi
cmake --build "$linux_build" -j"$(nproc)" --target zebkin-setup >&2
bash tools/build-windows.sh "$windows_build" >/dev/null

version=$(cat "$linux_build/version.txt")
[ "$(cat "$windows_build/version.txt")" = "$version" ] ||
  fail "$linux_build and $windows_build were configured from different versions"
zip_name="zebkin-setup-$version-windows-x64.zip"
tar_name="zebkin-setup-$version-linux-x86_64.tar.xz"

mkdir -p "$out"
# Made beside the results and moved over them when complete: a failed run leaves the
# downloads of the previous one as they were.
stage=$(mktemp -d "$out/.release.XXXXXX")
trap 'rm -rf "$stage"' EXIT

# The launcher and what its download adds beside it (the install component "download").
install_download() {
  local build=$1 prefix=$2
  shift 2
  cmake --install "$build" --prefix "$prefix" --component launcher "$@" >/dev/null
  cmake --install "$build" --prefix "$prefix" --component download "$@" >/dev/null
}

install_download "$windows_build" "$stage/windows"
(cd "$stage/windows" && zip -q -X "$stage/$zip_name" zebkin-setup.exe README.txt)

folder="$stage/linux/zebkin-setup"
install_download "$linux_build" "$folder" --strip
[ -e "$folder/plugins/platforms/libqxcb.so" ] ||
  fail "$linux_build gathered no Qt libraries (is Qt's xcb platform plugin installed?)"
tar -C "$stage/linux" --owner=0 --group=0 --numeric-owner --sort=name -cf - zebkin-setup |
  xz -T0 >"$stage/$tar_name"

mv -f "$stage/$zip_name" "$stage/$tar_name" "$out/"
echo "$out/$zip_name"
echo "$out/$tar_name"
