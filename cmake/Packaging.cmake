# The Debian package of the installed tree: `cmake --build --preset release --target package`.
# Its runtime dependencies are read from the programs by dpkg-shlibdeps, but for the libraries that
# calendar sync opens when first needed, which no program links: those are named here, at the versions
# the build requires.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvane-study)
set(CPACK_PACKAGE_CONTACT "Orvane Study maintainers <maintainers@users.noreply.c-seed-928a9b7d.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libcurl4 (>= ${ORVANE_CURL_MINIMUM}), libxml2 (>= ${ORVANE_LIBXML2_MINIMUM}), libsecret-1-0 (>= ${ORVANE_LIBSECRET_MINIMUM})")
# Without it Qt draws through XWayland on a Wayland desktop, which works but looks blurred when scaled.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-wayland)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "study planner for a student's term
Orvane Study turns the courses of a term, with their classes, exams and
topics, and the time free for study on each day of the week into a timed
plan of study and review sessions for up to eight weeks. It spreads study
across courses by credits and need, adds reviews before each exam and picks
topics by spaced repetition.

It also keeps tasks with reminders, runs a focus timer and shows the progress
made, in English or Spanish. Everything stays on the computer. The command
orvane works on the same data from a terminal, for scripted backups.")

include(CPack)
