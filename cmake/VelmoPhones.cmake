# The phone apps: what the game's target carries for Qt for Android and for
# iOS. A desktop build ignores the properties and still makes the manifest, the
# Info.plist and the launcher icons, so they are checked on every build
# (packaging/check_phone_files.py); docs/PHONES.md has the build commands.
include(${CMAKE_SOURCE_DIR}/cmake/VelmoIcons.cmake)

# Android's version code grows with every release: major, minor and patch in
# two digits each (2.5.1 is 20501).
math(EXPR VELMO_ANDROID_VERSION_CODE
    "${PROJECT_VERSION_MAJOR} * 10000 + ${PROJECT_VERSION_MINOR} * 100 + ${PROJECT_VERSION_PATCH}")
if(PROJECT_VERSION_MINOR GREATER 99 OR PROJECT_VERSION_PATCH GREATER 99)
    message(FATAL_ERROR "version ${PROJECT_VERSION}: minor and patch must stay below 100 for the Android version code")
endif()
# Launcher icon sizes of Android's screen densities.
set(VELMO_ANDROID_DENSITIES mdpi hdpi xhdpi xxhdpi xxxhdpi)
set(VELMO_ANDROID_ICON_SIZES 48 72 96 144 192)

function(velmo_phone_properties target)
    set(android ${CMAKE_BINARY_DIR}/android)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/android/AndroidManifest.xml.in ${android}/AndroidManifest.xml @ONLY)
    set_target_properties(${target} PROPERTIES
        QT_ANDROID_PACKAGE_SOURCE_DIR ${android}
        QT_ANDROID_VERSION_NAME ${PROJECT_VERSION}
        QT_ANDROID_VERSION_CODE ${VELMO_ANDROID_VERSION_CODE}
        # 23 is the oldest Android Qt 6.4 runs on; 33 brings the notification permission.
        QT_ANDROID_MIN_SDK_VERSION 23
        QT_ANDROID_TARGET_SDK_VERSION 33)

    set(ios ${CMAKE_BINARY_DIR}/ios)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/ios/Info.plist.in ${ios}/Info.plist @ONLY)
    set_target_properties(${target} PROPERTIES
        MACOSX_BUNDLE_INFO_PLIST ${ios}/Info.plist
        MACOSX_BUNDLE_GUI_IDENTIFIER ${VELMO_APP_ID}
        MACOSX_BUNDLE_BUNDLE_VERSION ${PROJECT_VERSION}
        MACOSX_BUNDLE_SHORT_VERSION_STRING ${PROJECT_VERSION}
        XCODE_ATTRIBUTE_PRODUCT_BUNDLE_IDENTIFIER ${VELMO_APP_ID}
        XCODE_ATTRIBUTE_ASSETCATALOG_COMPILER_APPICON_NAME AppIcon
        # iPhone and iPad
        XCODE_ATTRIBUTE_TARGETED_DEVICE_FAMILY "1,2")

    if(NOT VELMO_RSVG_CONVERT)
        message(STATUS "phones: no rsvg-convert, so no launcher icons (librsvg2-bin has it)")
        return()
    endif()
    set(icons)
    foreach(density size IN ZIP_LISTS VELMO_ANDROID_DENSITIES VELMO_ANDROID_ICON_SIZES)
        velmo_render_icon(${android}/res/mipmap-${density}/ic_launcher.png ${size})
        list(APPEND icons ${android}/res/mipmap-${density}/ic_launcher.png)
    endforeach()
    # Xcode makes every smaller size from the one 1024-pixel picture.
    set(catalog ${ios}/Assets.xcassets)
    configure_file(${CMAKE_SOURCE_DIR}/packaging/ios/AppIcon.appiconset/Contents.json
        ${catalog}/AppIcon.appiconset/Contents.json COPYONLY)
    velmo_render_icon(${catalog}/AppIcon.appiconset/icon-1024.png 1024)
    list(APPEND icons ${catalog}/AppIcon.appiconset/icon-1024.png)
    add_custom_target(${target}_phone_icons DEPENDS ${icons})
    add_dependencies(${target} ${target}_phone_icons)
    if(IOS)
        target_sources(${target} PRIVATE ${catalog})
        set_source_files_properties(${catalog} PROPERTIES MACOSX_PACKAGE_LOCATION Resources)
    endif()
endfunction()
