# Installed as <prefix>/lib/vorla-client/ with the data tree beside the
# program (it finds the tree through its own folder), a command on the path,
# and what a Debian system expects of a desktop program: a manual page, the
# copyright and changelog, a desktop entry, AppStream metadata and icons in
# the theme's sizes. `cpack -G DEB` makes the package.
include(GNUInstallDirs)
set(VORLA_INSTALL_DIR lib/vorla-client)
set(VORLA_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vorla-client)
set(VORLA_APPSTREAM_ID example.vorla.client)
set(packaging ${PROJECT_SOURCE_DIR}/packaging)
set(generated ${CMAKE_BINARY_DIR}/packaging)

install(TARGETS vorla-client RUNTIME DESTINATION ${VORLA_INSTALL_DIR})
install(DIRECTORY data/vorla DESTINATION ${VORLA_INSTALL_DIR}/data)
file(CREATE_LINK ../${VORLA_INSTALL_DIR}/vorla-client ${CMAKE_BINARY_DIR}/vorla-client-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/vorla-client-link DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME vorla-client)

# Debian wants the changelog and manual page compressed to the utmost and
# without a time stamp, so that a rebuild gives the same bytes.
set(compressed)
foreach(file changelog vorla-client.1)
    add_custom_command(OUTPUT ${generated}/${file}.gz
        COMMAND ${CMAKE_COMMAND} -E make_directory ${generated}
        COMMAND gzip -9n -c ${packaging}/${file} > ${generated}/${file}.gz
        DEPENDS ${packaging}/${file} VERBATIM)
    list(APPEND compressed ${generated}/${file}.gz)
endforeach()
add_custom_target(packagedocs ALL DEPENDS ${compressed})
install(FILES ${packaging}/copyright ${generated}/changelog.gz DESTINATION ${VORLA_DOC_DIR})
install(FILES ${generated}/vorla-client.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# The pages and notes of the data tree are what the program shows, not
# documentation of the package; they stay beside the program.
install(FILES ${packaging}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides
    RENAME vorla-client)

install(FILES resources/desktop/vorla-client.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
configure_file(${packaging}/${VORLA_APPSTREAM_ID}.metainfo.xml.in
    ${generated}/${VORLA_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${generated}/${VORLA_APPSTREAM_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# The theme's smaller icons are scaled down from the one picture in the
# repository at build time; the largest is that picture.
set(icon_sizes 16 32 48 64 128)
add_executable(iconsizes ${packaging}/iconsizes.cpp)
target_link_libraries(iconsizes PRIVATE ${QT}::Gui)
set(icons)
foreach(size ${icon_sizes})
    list(APPEND icons ${generated}/icons/${size}.png)
endforeach()
add_custom_command(OUTPUT ${icons}
    COMMAND iconsizes ${PROJECT_SOURCE_DIR}/resources/vorla-client.png ${generated}/icons ${icon_sizes}
    DEPENDS iconsizes ${PROJECT_SOURCE_DIR}/resources/vorla-client.png VERBATIM)
add_custom_target(iconfiles ALL DEPENDS ${icons})
foreach(size ${icon_sizes})
    install(FILES ${generated}/icons/${size}.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps RENAME vorla-client.png)
endforeach()
install(FILES resources/vorla-client.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/256x256/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vorla-client)
set(CPACK_PACKAGE_CONTACT "VorLa client developers <dev@vorla.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Desktop client for VorLa 3D-printer controller boards")
# Debian's long description, in lines of at most 80 characters.
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
    "For the person who builds or maintains a 3D printer with one of the seven"
    "VorLa controller boards. After choosing the board, the user edits its"
    "machine parameters and exports them as a parameter file for the board's USB"
    "stick or SD card, reads the firmware and screen-UI notes and copies the"
    "firmware or screen-UI files, reads the pages of the expansion modules,"
    "searches the known problems and opens the maker's web pages."
    ""
    "The client speaks Chinese and English.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${VORLA_WEBSITE_URL})
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# The libraries the program links are found from the binary. Not seen
# there: the declarative modules its page imports at run time and the
# toolkit's translations of its dialog texts.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(VORLA_QT_MAJOR EQUAL 6)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml6-module-qtquick, qml6-module-qtquick-window, qml6-module-qtqml-workerscript, qt6-translations-l10n")
else()
    set(CPACK_DEBIAN_PACKAGE_DEPENDS "qml-module-qtquick2, qttranslations5-l10n")
endif()
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, fonts-dejavu-extra")
include(CPack)
