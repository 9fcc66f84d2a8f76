# The Windows launcher: the Win32 backend, the entry, and the icon, version and manifest.
# One static executable that needs only Windows' own DLLs.
file(GLOB ZK_WIN32_SOURCES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/widgets/win32/*.cpp)
target_sources(zk_widgets PRIVATE ${ZK_WIN32_SOURCES})
target_link_libraries(zk_widgets PUBLIC comctl32 comdlg32)
target_compile_definitions(zk_platform PUBLIC UNICODE _UNICODE)

add_executable(zebkin-setup WIN32
  ${PROJECT_SOURCE_DIR}/src/app/main_win32.cpp
  ${PROJECT_SOURCE_DIR}/src/app/win32/zebkin-setup.rc)
target_link_libraries(zebkin-setup PRIVATE zk_core)
target_link_options(zebkin-setup PRIVATE -municode -static -s)

# The version resource's numbers and texts come from project(): "1.0" gives 1,0,0,0.
string(REPLACE "." "," ZK_VERSION_QUAD "${PROJECT_VERSION},0,0,0")
string(REGEX MATCH "^[0-9]+,[0-9]+,[0-9]+,[0-9]+" ZK_VERSION_QUAD "${ZK_VERSION_QUAD}")
file(CONFIGURE OUTPUT generated/zebkin-version.h CONTENT
  "#define ZK_VERSION_NUMBERS @ZK_VERSION_QUAD@\n#define ZK_VERSION_TEXT \"@PROJECT_VERSION@\"\n"
  @ONLY)
# The manifest names the same version, dotted: "1.0" gives 1.0.0.0.
string(REPLACE "," "." ZK_VERSION_DOTTED "${ZK_VERSION_QUAD}")
configure_file(${PROJECT_SOURCE_DIR}/src/app/win32/zebkin-setup.manifest.in
  generated/zebkin-setup.manifest @ONLY)
# windres finds the version header and the manifest on the include path.
target_include_directories(zebkin-setup PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/generated)

# The zip for players: the program, and with `--component download` its README.txt, in the
# line ends Notepad has always read.
install(TARGETS zebkin-setup RUNTIME DESTINATION . COMPONENT launcher)
# The players' README: the system's own part around the common one.
set(ZK_SLASH "\\")
set(ZK_GAME_PROGRAMS "neither eDuke32.exe nor Duke3D.exe")
file(READ ${PROJECT_SOURCE_DIR}/docs/players/common.txt ZK_README_COMMON)
string(CONFIGURE "${ZK_README_COMMON}" ZK_README_COMMON @ONLY)
# configure_file sets the line ends of the template's lines, not of the text put into them.
string(REPLACE "\n" "\r\n" ZK_README_COMMON "${ZK_README_COMMON}")
configure_file(${PROJECT_SOURCE_DIR}/docs/players/windows.txt.in download/README.txt @ONLY
  NEWLINE_STYLE CRLF)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/download/README.txt
  DESTINATION . COMPONENT download EXCLUDE_FROM_ALL)
