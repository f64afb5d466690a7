# `cpack -G DEB` in the build folder makes the Debian package of everything
# the install rules put in place.
set(CPACK_PACKAGE_NAME ${PROJECT_NAME})
set(CPACK_PACKAGE_VENDOR "pokomaru developers")
set(CPACK_PACKAGE_CONTACT "pokomaru developers <pokomaru@invalid>"
  CACHE STRING "The package's maintainer, as Name <address>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "simulator of a Japanese digital pachinko machine")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window's fixed pixel layout is drawn for these fonts' metrics.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic, fonts-ipafont-mincho")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "bash-completion")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The summary above is its first line; CPack indents these paragraphs.
set(CPACK_PACKAGE_DESCRIPTION
  "pokomaru plays a CR or cash digital pachinko machine in a parlour, spin
after spin and day after day, under premises the player chooses: jackpot
probability, payout, limiter, spins per 1000 yen, hours of play, exchange
rate, the parlour's business form and more. Three animated reels act the
spins out with reach presentations and sound; the window shows today's and
the cumulative results, the jackpot history with replays, reach statistics
and a balance graph.

The package also holds pokosim, a headless batch runner of the same machine
for many days or many players, with reproducible seeds and table, CSV or
JSON output.")

include(CPack)
