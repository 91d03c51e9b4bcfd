# The one place that holds the program's version information; everything else reads the
# generated header (and, on Windows, the resource script of src/ui/win32/Win32Program.cmake).
set(MIRTAZ_VERSION_REVISION ${PROJECT_VERSION_TWEAK})
set(MIRTAZ_DESCRIPTION "ミルタズ")
set(MIRTAZ_PRODUCT_NAME "Mirtaz")
set(MIRTAZ_INTERNAL_NAME "Mirtaz")
set(MIRTAZ_FILE_NAME "Mirtaz.exe")
set(MIRTAZ_COPYRIGHT "Copyright (C) 2008 Mirtaz Project")
set(MIRTAZ_COMPANY "Mirtaz Project")
# The desktop entry's name without ".desktop"; a Wayland desktop finds the running window's
# name and icon by it.
set(MIRTAZ_APP_ID "org.mirtaz.Mirtaz")

configure_file(${CMAKE_CURRENT_LIST_DIR}/VersionInfo.h.in
               ${CMAKE_BINARY_DIR}/generated/VersionInfo.h @ONLY)
