#!/usr/bin/env python3
"""Checks what a configure and build made for the phone apps: the game's target
carries the Android and iOS properties of the one project version, the Android
manifest asks for no permission but the network and notifications, and the
launcher icons exist at their sizes.

    check_phone_files.py <phone-properties.json>

The JSON file is written by the configure (packaging/CMakeLists.txt) with the
project's version and app id and the target's properties as CMake sees them.
"""
import json
import pathlib
import plistlib
import struct
import sys
import xml.etree.ElementTree as ET

ANDROID = "{http://schemas.android.com/apk/res/android}"
PERMISSIONS = {"android.permission.INTERNET", "android.permission.POST_NOTIFICATIONS"}
DENSITY_SIZES = {"mdpi": 48, "hdpi": 72, "xhdpi": 96, "xxhdpi": 144, "xxxhdpi": 192}

faults = []


def expect(ok, what):
    if not ok:
        faults.append(what)


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n":
        return None
    return struct.unpack(">II", head[16:24])


def check_icon(path, size):
    if not path.is_file():
        faults.append(f"no icon {path}")
        return
    expect(png_size(path) == (size, size), f"{path} is {png_size(path)}, not {size}x{size}")


def main():
    facts = json.loads(pathlib.Path(sys.argv[1]).read_text())
    version, app_id, props = facts["version"], facts["appId"], facts["target"]
    major, minor, patch = (int(part) for part in version.split("."))
    code = str(major * 10000 + minor * 100 + patch)

    expect(props["QT_ANDROID_VERSION_NAME"] == version, f"QT_ANDROID_VERSION_NAME {props['QT_ANDROID_VERSION_NAME']!r}, version {version}")
    expect(props["QT_ANDROID_VERSION_CODE"] == code, f"QT_ANDROID_VERSION_CODE {props['QT_ANDROID_VERSION_CODE']!r}, expected {code}")
    expect(int(props["QT_ANDROID_TARGET_SDK_VERSION"] or 0) >= 33,
           "the target SDK is older than 33, where Android asks for the notification permission")
    expect(props["MACOSX_BUNDLE_GUI_IDENTIFIER"] == app_id, f"bundle id {props['MACOSX_BUNDLE_GUI_IDENTIFIER']!r}")

    package_dir = pathlib.Path(props["QT_ANDROID_PACKAGE_SOURCE_DIR"])
    manifest_file = package_dir / "AndroidManifest.xml"
    manifest_text = manifest_file.read_text()
    # Qt's placeholders would add the permissions and features of every linked module.
    for marker in ("%%INSERT_PERMISSIONS", "%%INSERT_FEATURES"):
        expect(marker not in manifest_text, f"the manifest keeps Qt's placeholder {marker}")
    manifest = ET.fromstring(manifest_text)
    expect(manifest.get("package") == app_id, f"manifest package {manifest.get('package')!r}")
    expect(manifest.get(ANDROID + "versionName") == version, f"manifest versionName {manifest.get(ANDROID + 'versionName')!r}")
    expect(manifest.get(ANDROID + "versionCode") == code, f"manifest versionCode {manifest.get(ANDROID + 'versionCode')!r}")
    asked = {p.get(ANDROID + "name") for p in manifest.iter("uses-permission")}
    expect(asked == PERMISSIONS, f"the manifest asks for {sorted(asked)}, the game needs {sorted(PERMISSIONS)}")
    application = manifest.find("application")
    expect(application is not None and application.get(ANDROID + "icon") == "@mipmap/ic_launcher",
           "the application's icon is not @mipmap/ic_launcher")
    for density, size in DENSITY_SIZES.items():
        check_icon(package_dir / "res" / f"mipmap-{density}" / "ic_launcher.png", size)

    plist_file = pathlib.Path(props["MACOSX_BUNDLE_INFO_PLIST"])
    plist = plistlib.loads(plist_file.read_bytes())
    expect(plist.get("CFBundleIdentifier") == app_id, f"CFBundleIdentifier {plist.get('CFBundleIdentifier')!r}")
    expect(plist.get("CFBundleShortVersionString") == version, f"CFBundleShortVersionString {plist.get('CFBundleShortVersionString')!r}")
    expect(plist.get("CFBundleVersion") == version, f"CFBundleVersion {plist.get('CFBundleVersion')!r}")
    check_icon(plist_file.parent / "Assets.xcassets" / "AppIcon.appiconset" / "icon-1024.png", 1024)

    for fault in faults:
        print(f"phone files: {fault}", file=sys.stderr)
    if not faults:
        print(f"phone files: Android {app_id} {version} ({code}) and iOS {app_id} {version} as expected")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
