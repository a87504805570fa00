#!/usr/bin/env python3
"""Reads back what a Windows build of quenlor.exe must carry, from the file itself.

  check-exe-resources.py EXE COPYRIGHT_FILE

- the application manifest: Windows 10 and 11 as supported systems, per-monitor (v2) DPI
  awareness as Qt sets it, UTF-8 as the active code page, no elevation;
- LegalCopyright in the version resource: the holder of the whole tree in COPYRIGHT_FILE (the
  Debian copyright file), after a copyright sign;
- no link time in the PE header: 0, as the linker leaves it, or SOURCE_DATE_EPOCH, as strip
  writes it when that is set, so that two builds give the same bytes.
Prints what it read; exits with 1 and says what is wrong otherwise.
"""
import os
import struct
import sys
import xml.etree.ElementTree as ElementTree

RT_VERSION = 16
RT_MANIFEST = 24
WINDOWS_10_AND_11 = "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"


class PortableExecutable:
    def __init__(self, data):
        self.data = data
        if data[:2] != b"MZ":
            raise ValueError("not an MZ file")
        pe = struct.unpack_from("<I", data, 0x3C)[0]
        if data[pe:pe + 4] != b"PE\0\0":
            raise ValueError("no PE header")
        (_, sections, self.time_date_stamp, _, _, optional_size, _) = struct.unpack_from(
            "<HHIIIHH", data, pe + 4)
        optional = pe + 24
        if struct.unpack_from("<H", data, optional)[0] != 0x20B:
            raise ValueError("not a 64-bit (PE32+) file")
        self.resources_rva = struct.unpack_from("<I", data, optional + 112 + 2 * 8)[0]
        self.sections = []
        for index in range(sections):
            entry = optional + optional_size + 40 * index
            size, rva, raw_size, raw = struct.unpack_from("<IIII", data, entry + 8)
            self.sections.append((rva, max(size, raw_size), raw))

    def offset(self, rva):
        for start, size, raw in self.sections:
            if start <= rva < start + size:
                return raw + rva - start
        raise ValueError(f"RVA {rva:#x} lies in no section")

    def resources(self, type_id):
        """The data of every resource of a type, keyed by (name id, language id)."""
        if not self.resources_rva:
            return {}
        root = self.offset(self.resources_rva)
        found = {}
        for name, language, entry in self._walk(root, root, type_id):
            rva, size = struct.unpack_from("<II", self.data, entry)
            found[(name, language)] = self.data[self.offset(rva):self.offset(rva) + size]
        return found

    def _entries(self, root, directory):
        named, numbered = struct.unpack_from("<HH", self.data, directory + 12)
        for index in range(named + numbered):
            ident, target = struct.unpack_from("<II", self.data, directory + 16 + 8 * index)
            yield ident, target & 0x7FFFFFFF, bool(target & 0x80000000)

    def _walk(self, root, directory, type_id):
        for ident, target, is_directory in self._entries(root, directory):
            if ident != type_id or not is_directory:
                continue
            for name, name_target, _ in self._entries(root, root + target):
                for language, leaf, _ in self._entries(root, root + name_target):
                    yield name, language, root + leaf


def version_strings(block):
    """The StringFileInfo values of a VS_VERSIONINFO resource, as {key: value}."""
    strings = {}

    def read(offset, depth):
        length, value_length, value_type = struct.unpack_from("<HHH", block, offset)
        end = offset + length
        key_start = offset + 6
        key_end = key_start
        while block[key_end:key_end + 2] != b"\0\0":
            key_end += 2
        key = block[key_start:key_end].decode("utf-16-le")
        position = (key_end + 2 + 3) & ~3
        value_bytes = value_length * 2 if value_type == 1 else value_length
        if depth == 3:
            text = block[position:position + value_bytes].decode("utf-16-le")
            strings[key] = text.rstrip("\0")
            return end
        position = (position + value_bytes + 3) & ~3
        while position < end:
            position = (read(position, depth + 1) + 3) & ~3
        return end

    read(0, 0)
    return strings


def copyright_holder(path):
    in_all_files = False
    with open(path, encoding="utf-8") as file:
        for line in file:
            line = line.rstrip("\n")
            if line == "Files: *":
                in_all_files = True
            elif in_all_files and line.startswith("Copyright: "):
                return line[len("Copyright: "):]
    raise ValueError(f"{path} names no holder for Files: *")


def check_manifest(text, faults):
    asm1 = "{urn:schemas-microsoft-com:asm.v1}"
    asm3 = "{urn:schemas-microsoft-com:asm.v3}"
    compatibility = "{urn:schemas-microsoft-com:compatibility.v1}"
    settings_2005 = "{http://schemas.microsoft.com/SMI/2005/WindowsSettings}"
    settings_2016 = "{http://schemas.microsoft.com/SMI/2016/WindowsSettings}"
    settings_2019 = "{http://schemas.microsoft.com/SMI/2019/WindowsSettings}"
    root = ElementTree.fromstring(text)
    if root.tag != asm1 + "assembly":
        faults.append(f"the manifest's root is {root.tag}")
        return
    systems = [element.get("Id", "").lower() for element in
               root.iterfind(f"{compatibility}compatibility/{compatibility}application/"
                             f"{compatibility}supportedOS")]
    print(f"supported systems: {systems}")
    if WINDOWS_10_AND_11 not in systems:
        faults.append("Windows 10 and 11 are not among the supported systems")

    settings = f"{asm3}application/{asm3}windowsSettings/"
    expected = {
        settings_2005 + "dpiAware": "true/pm",
        settings_2016 + "dpiAwareness": "PerMonitorV2",
        settings_2019 + "activeCodePage": "UTF-8",
    }
    for tag, value in expected.items():
        element = root.find(settings + tag)
        seen = element.text.strip() if element is not None and element.text else None
        print(f"{tag.split('}')[1]}: {seen}")
        if seen != value:
            faults.append(f"{tag.split('}')[1]} is {seen}, not {value}")
    level = root.find(f"{asm3}trustInfo/{asm3}security/{asm3}requestedPrivileges/"
                      f"{asm3}requestedExecutionLevel")
    seen_level = level.get("level") if level is not None else None
    print(f"requestedExecutionLevel: {seen_level}")
    if seen_level != "asInvoker":
        faults.append(f"the execution level is {seen_level}, not asInvoker")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    exe_path, copyright_path = sys.argv[1:]
    with open(exe_path, "rb") as file:
        exe = PortableExecutable(file.read())
    faults = []

    manifests = exe.resources(RT_MANIFEST)
    if [name for name, _ in manifests] != [1]:
        faults.append(f"the manifests are {sorted(manifests)}, not one of id 1")
    for data in manifests.values():
        check_manifest(data.decode("utf-8"), faults)

    versions = list(exe.resources(RT_VERSION).values())
    if len(versions) != 1:
        faults.append(f"{len(versions)} version resources, not 1")
    else:
        strings = version_strings(versions[0])
        holder = "© " + copyright_holder(copyright_path)
        print(f"LegalCopyright: {strings.get('LegalCopyright')}")
        if strings.get("LegalCopyright") != holder:
            faults.append(f"LegalCopyright is {strings.get('LegalCopyright')!r}, not {holder!r}")

    print(f"PE time stamp: {exe.time_date_stamp}")
    if exe.time_date_stamp not in {0, int(os.environ.get("SOURCE_DATE_EPOCH", "0"))}:
        faults.append(f"the PE header holds a link time ({exe.time_date_stamp})")

    for fault in faults:
        print(f"FAIL: {fault}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
