# The Debian packages, made by `cpack -G DEB` in a build configured with the
# install prefix /usr (scripts/package.sh): velmo_<version>_<arch>.deb with the
# game (component "game") and velmo-services_<version>_<arch>.deb with the
# reference services (component "services"). Library dependencies come from
# dpkg-shlibdeps; what the game loads at run time without linking it (Qt's QML
# modules, the SVG image plugin, the font its screens name) is declared here.
set(VELMO_MAINTAINER "Orvane <velmo@orvane.example>" CACHE STRING "Maintainer field of the packages")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME velmo)
set(CPACK_PACKAGE_VENDOR Orvane)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${VELMO_MAINTAINER})
# Each package's description starts with its own summary line (left empty here,
# CPack would put the project's description above both).
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
# The configuration files and the service unit live outside the prefix.
set(CPACK_SET_DESTDIR ON)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_ALL game services)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})

set(CPACK_DEBIAN_GAME_PACKAGE_NAME velmo)
set(CPACK_DEBIAN_GAME_PACKAGE_SECTION games)
set(CPACK_DEBIAN_GAME_PACKAGE_DEPENDS
    "libqt6svg6, qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtquick-controls, qml6-module-qtquick-templates, qml6-module-qtqml-workerscript, fonts-dejavu-core")
set(CPACK_DEBIAN_GAME_PACKAGE_RECOMMENDS "velmo-services, fonts-noto-color-emoji")
set(CPACK_COMPONENT_GAME_DESCRIPTION "truth-or-dare party game for one phone or tablet passed around
A group enters its players and picks categories of challenges; turn by turn
the game names a current and a second player, the current player picks truth
or dare and gets a fitting challenge with the names filled in. Players can
write truths and dares of their own. Every screen is in English, French,
Italian, Spanish and German.
.
The game loads its challenges from a content server; the shipped settings
(/etc/velmo/velmo.ini) point at the reference services of the velmo-services
package on this machine.")
set(CPACK_DEBIAN_GAME_PACKAGE_CONTROL_EXTRA ${CMAKE_SOURCE_DIR}/packaging/debian/game/conffiles)

set(CPACK_DEBIAN_SERVICES_PACKAGE_NAME velmo-services)
set(CPACK_DEBIAN_SERVICES_PACKAGE_SECTION net)
set(CPACK_DEBIAN_SERVICES_PACKAGE_DEPENDS "libqt6sql6-sqlite, adduser")
set(CPACK_DEBIAN_SERVICES_PACKAGE_RECOMMENDS "libqt6sql6-mysql")
set(CPACK_COMPONENT_SERVICES_DESCRIPTION "reference services of the Velmo game
One program that answers, on one loopback port, every outside service the
Velmo game talks to: the content server with its reviews, the icon storage,
the IP-geolocation service, the question server for players' own questions
and the soft-mode switch, and the support and store pages. It keeps its data
in SQLite under /var/lib/velmo-services, or on a MariaDB server.
.
A systemd unit runs it as its own system user; its command line takes the
database from /etc/velmo-services/velmo-services.env.")
set(VELMO_SERVICES_SCRIPTS ${CMAKE_SOURCE_DIR}/packaging/debian/services)
set(CPACK_DEBIAN_SERVICES_PACKAGE_CONTROL_EXTRA
    ${VELMO_SERVICES_SCRIPTS}/conffiles ${VELMO_SERVICES_SCRIPTS}/postinst
    ${VELMO_SERVICES_SCRIPTS}/prerm ${VELMO_SERVICES_SCRIPTS}/postrm)

include(CPack)
