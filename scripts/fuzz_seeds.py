#!/usr/bin/env python3
"""Makes the fuzz targets' seed inputs from the sample books: small archives, package documents,
navigation documents and NCX files, and note pages.

usage: fuzz_seeds.py CORPUS_DIR SEEDS_DIR
"""
import io
import os
import re
import sys
import zipfile

MEMBER_PIECE = 2048  # archive seeds keep this much of each member, so that a seed stays small
TEXT_LIMIT = 128 * 1024
NOTE_PAGES_PER_BOOK = 6


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def small_archive(book):
    """The book's first members, each cut short, stored and deflated as in the book."""
    out = io.BytesIO()
    with zipfile.ZipFile(out, "w") as small:
        for info in book.infolist()[:8]:
            data = book.read(info)[:MEMBER_PIECE]
            small.writestr(info.filename, data, compress_type=info.compress_type)
    return out.getvalue()


def package_path(book):
    container = book.read("META-INF/container.xml").decode("utf-8", "replace")
    found = re.search(r'full-path="([^"]+)"', container)
    return found.group(1) if found else None


def main(corpus, seeds):
    for file in sorted(os.listdir(corpus)):
        if not file.endswith(".epub"):
            continue
        stem = file[: -len(".epub")]
        with zipfile.ZipFile(os.path.join(corpus, file)) as book:
            archive = small_archive(book)
            write(os.path.join(seeds, "ZipFrontEnd"), stem, archive)
            write(os.path.join(seeds, "BookUnpacker"), stem, archive)
            container = book.read("META-INF/container.xml")
            write(os.path.join(seeds, "XmlDom"), stem + "-container", container)
            opf = package_path(book)
            names = set(book.namelist())
            note_pages = 0
            if opf in names:
                write(os.path.join(seeds, "PackageReader"), stem, book.read(opf)[:TEXT_LIMIT])
                write(os.path.join(seeds, "XmlDom"), stem + "-package", book.read(opf)[:TEXT_LIMIT])
            for name in sorted(names):
                lower = name.lower()
                data = book.read(name)
                if lower.endswith(".ncx") or re.search(r"(^|/)(nav|toc)[^/]*\.x?html?$", lower):
                    write(os.path.join(seeds, "TocReader"), stem + "-" + os.path.basename(name), data[:TEXT_LIMIT])
                    write(os.path.join(seeds, "XmlDom"), stem + "-" + os.path.basename(name), data[:TEXT_LIMIT])
                elif lower.endswith((".xhtml", ".html")) and len(data) < 32 * 1024 and note_pages < NOTE_PAGES_PER_BOOK:
                    found = re.search(rb'\sid="([^"\n]+)"', data)
                    if found:
                        note_pages += 1
                        write(os.path.join(seeds, "NotePopupPage"), stem + "-" + os.path.basename(name),
                              found.group(1) + b"\n" + data)


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
