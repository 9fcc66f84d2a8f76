# The Linux download: the launcher with the Qt it was built against, for desktops without Qt.
# `cmake --install BUILD --component download` adds, beside the launcher, the libraries it
# needs that a desktop may lack (lib/), the xcb platform plugin, qt.conf and the players'
# README.txt; a plain install (a game folder of a developer's own) leaves them out.

# The libraries' own dependencies must come from lib/ too: the default RUNPATH would cover only
# the launcher's direct ones, and ICU, xkbcommon and the like would come from the system.
set_target_properties(zebkin-setup PROPERTIES INSTALL_RPATH "\$ORIGIN/lib")
target_link_options(zebkin-setup PRIVATE -Wl,--disable-new-dtags)

# Debian's Qt ships no aggregate config for the Gui plugins: ask for the one plugin by name.
find_package(Qt6QXcbIntegrationPlugin CONFIG QUIET HINTS ${Qt6Gui_DIR})
if(NOT TARGET Qt6::QXcbIntegrationPlugin)
  message(STATUS "Qt's xcb platform plugin not found: no Linux download from this build")
  return()
endif()

install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QXcbIntegrationPlugin
  RUNTIME_DEPENDENCY_SET zk_runtime
  LIBRARY DESTINATION plugins/platforms COMPONENT download EXCLUDE_FROM_ALL)

# Left out is what every desktop has, and what must match its drivers, X server and session:
# the C and C++ run-times, Xlib and the core xcb library, GL, the text stack (fontconfig,
# freetype, harfbuzz and what they stand on) and D-Bus. The xcb extension and utility
# libraries go in: a desktop may lack one or another of them.
install(RUNTIME_DEPENDENCY_SET zk_runtime
  DESTINATION lib COMPONENT download EXCLUDE_FROM_ALL
  PRE_EXCLUDE_REGEXES
    "^ld-linux" "^lib(c|m|mvec|dl|rt|pthread|resolv|util|anl)\\.so"
    "^lib(stdc\\+\\+|gcc_s)\\.so"
    "^lib(X11|X11-xcb|Xau|Xdmcp|Xext|Xrender|ICE|SM|xcb)\\.so"
    "^lib(GL|GLX|GLdispatch|EGL|OpenGL|GLESv2|drm|gbm)\\.so"
    "^lib(fontconfig|freetype|harfbuzz|expat|z|png16|brotli(dec|common)|bz2)\\.so"
    "^libdbus-1\\.so")

# The bundled plugin must win over a system Qt's, whose version may differ.
file(CONFIGURE OUTPUT download/qt.conf CONTENT "[Paths]\nPrefix=.\nPlugins=plugins\n" @ONLY)
# The players' README: the system's own part around the common one.
set(ZK_SLASH "/")
set(ZK_GAME_PROGRAMS "none of eduke32, eDuke32.exe and Duke3D.exe, in any letter case,\n    nor Duke3D.grp with an eduke32 installed on the system")
file(READ ${PROJECT_SOURCE_DIR}/docs/players/common.txt ZK_README_COMMON)
string(CONFIGURE "${ZK_README_COMMON}" ZK_README_COMMON @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/docs/players/linux.txt.in download/README.txt @ONLY
  NEWLINE_STYLE UNIX)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/download/qt.conf
              ${CMAKE_CURRENT_BINARY_DIR}/download/README.txt
  DESTINATION . COMPONENT download EXCLUDE_FROM_ALL)
