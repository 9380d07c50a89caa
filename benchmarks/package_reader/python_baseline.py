#!/usr/bin/env python3
"""The same reads as package_reader_benchmark with Python's zipfile and ElementTree: mimetype, container,
package document, cover image and navigation document or NCX. Prints the median of repeated runs per book."""
import statistics
import sys
import time
import xml.etree.ElementTree as ET
import zipfile
from pathlib import Path

CORPUS = Path(__file__).resolve().parents[3] / "shared" / "corpus"
OPF = "{http://www.idpf.org/2007/opf}"
CONTAINER = "{urn:oasis:names:tc:opendocument:xmlns:container}"


def read_book(path):
    with zipfile.ZipFile(path) as archive:
        archive.read("mimetype")
        container = ET.fromstring(archive.read("META-INF/container.xml"))
        opf_path = container.find(f"{CONTAINER}rootfiles/{CONTAINER}rootfile").get("full-path")
        package = ET.fromstring(archive.read(opf_path))
        base = opf_path.rpartition("/")[0]
        base = base + "/" if base else ""
        manifest = package.find(f"{OPF}manifest")
        cover = next((i for i in manifest if "cover-image" in (i.get("properties") or "").split()), None)
        if cover is not None:
            archive.read(base + cover.get("href"))
        nav = next((i for i in manifest if "nav" in (i.get("properties") or "").split()), None)
        if nav is None:
            toc_id = package.find(f"{OPF}spine").get("toc")
            nav = next(i for i in manifest if i.get("id") == toc_id)
        ET.fromstring(archive.read(base + nav.get("href")))


def main():
    for book in sys.argv[1:] or ["moby-dick.epub", "mahabharata.epub"]:
        times = []
        for _ in range(20):
            start = time.perf_counter()
            read_book(CORPUS / book)
            times.append(time.perf_counter() - start)
        print(f"{book}: {statistics.median(times) * 1000:.2f} ms")


if __name__ == "__main__":
    main()
