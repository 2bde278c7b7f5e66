#!/usr/bin/python3
"""Fetches portraits of persons that have no picture yet from Wikimedia Commons.

For every person of persons.tsv with a commons_file and no picture in the given portrait
folders, asks the Commons API for the file's address, author and licence, keeps only freely
licensed originals, crops them to a square (the upper part of tall pictures, where the face
is), scales to 310 x 310 and writes <image>.png plus a manifest.tsv of the portrait pack's form
into the output folder. Each person succeeds or fails on its own; nothing half-written stays.
"""

import argparse
import csv
import html
import io
import json
import os
import re
import sys
import tempfile
import urllib.error
import urllib.parse
import urllib.request

from PIL import Image

DEFAULT_API = "https://commons.wikimedia.org/w/api.php"
USER_AGENT = "KestrovaPortraitFetch/1.0 (maintainer tool of the quiz database)"
SIZE = 310
THUMB_WIDTH = 1024  # enough for a 310 px crop, far less to download than most originals
MAX_DOWNLOAD = 64 * 1024 * 1024
MAX_PIXELS = 60_000_000  # refuses decompression bombs
CAPTION_LENGTH = 200
PICTURE_EXTENSIONS = (".png", ".jpg", ".jpeg")
PUBLIC_DOMAIN_LINK = "https://creativecommons.org/publicdomain/mark/1.0/"
MANIFEST = "manifest.tsv"
MANIFEST_COLUMNS = ["file", "person", "born", "died", "kind", "author", "source_link",
                    "license_name", "license_link", "book_license", "credit", "caption"]
SAFE_NAME = re.compile(r"^[A-Za-z0-9_][A-Za-z0-9_.-]*$")


class FetchError(Exception):
    """A reason why one person's portrait could not be fetched."""


def read_tsv(path):
    """Rows of a source TSV as dicts; '#' lines and blank lines are skipped."""
    with open(path, encoding="utf-8-sig", newline="") as f:
        lines = [line.rstrip("\r\n") for line in f
                 if line.strip() and not line.startswith("#")]
    if not lines:
        return []
    header = lines[0].split("\t")
    return [dict(zip(header, line.split("\t"))) for line in lines[1:]]


def portrait_name(image):
    """The picture's name without extension, as the game looks it up."""
    for extension in PICTURE_EXTENSIONS:
        if image.lower().endswith(extension):
            return image[: -len(extension)]
    return image


def parse_years(dates):
    """(born, died) from '1818–1883', '470–399 BCE' or '63 BCE–14 CE'; '' when unknown."""
    parts = re.split(r"\s*[–-]\s*", dates.strip())
    if len(parts) != 2:
        return "", ""
    bce_all = parts[1].endswith("BCE")
    years = []
    for part in parts:
        match = re.fullmatch(r"(\d{1,4})(?:\s*(BCE|CE))?", part)
        if not match:
            return "", ""
        bce = match.group(2) == "BCE" or (bce_all and match.group(2) is None)
        years.append(str(-int(match.group(1)) if bce else int(match.group(1))))
    return years[0], years[1]


def classify_licence(short_name, url):
    """(name as the manifest writes it, link) for a free licence; FetchError otherwise."""
    name = " ".join(short_name.split())
    lower = name.lower()
    if not name:
        raise FetchError("no licence given")
    if lower.startswith("public domain") or lower.startswith("pd-") or lower == "pd":
        return "Public Domain", PUBLIC_DOMAIN_LINK
    if lower.startswith("cc0"):
        return "CC0 1.0", url or "https://creativecommons.org/publicdomain/zero/1.0/"
    words = re.split(r"[\s-]+", lower)
    refused = FetchError(f"licence '{name}' is not one of CC0, public domain, CC BY, CC BY-SA")
    if words[:2] != ["cc", "by"] or "nc" in words or "nd" in words:
        raise refused
    share_alike = len(words) > 2 and words[2] == "sa"
    rest = words[3:] if share_alike else words[2:]
    version = rest[0] if rest and re.fullmatch(r"[0-9](\.[0-9])?", rest[0]) else ""
    if rest and not version:
        raise refused
    kind = "BY-SA" if share_alike else "BY"
    if not url:
        if not version:
            raise FetchError(f"licence '{name}' gives neither a version nor a link")
        port = rest[1] + "/" if len(rest) == 2 and re.fullmatch(r"[a-z]{2}", rest[1]) else ""
        url = f"https://creativecommons.org/licenses/{kind.lower()}/{version}/{port}"
    extra = " ".join(word.upper() for word in rest[1:])
    return " ".join(part for part in ("CC", kind, version, extra) if part), url


def plain_text(value):
    """Text of an extmetadata value, which Commons gives as HTML."""
    text = html.unescape(re.sub(r"<[^>]*>", " ", value or ""))
    return " ".join(text.replace("\t", " ").split())


def square_crop(picture):
    """The centred square of a wide picture; of a tall one, the square near its top."""
    width, height = picture.size
    side = min(width, height)
    left = (width - side) // 2
    top = (height - side) // 6 if height > width else (height - side) // 2
    return picture.crop((left, top, left + side, top + side))


class CommonsClient:
    """Reads file information and file bytes over HTTP(S) from a Commons-like API."""

    def __init__(self, api, timeout):
        self.api = api
        self.timeout = timeout

    def _get(self, url, limit):
        if urllib.parse.urlsplit(url).scheme not in ("http", "https"):
            raise FetchError(f"refusing address '{url}'")
        request = urllib.request.Request(url, headers={"User-Agent": USER_AGENT})
        try:
            with urllib.request.urlopen(request, timeout=self.timeout) as response:
                data = response.read(limit + 1)
        except (urllib.error.URLError, OSError, ValueError) as error:
            raise FetchError(f"cannot read {url}: {error}") from error
        if len(data) > limit:
            raise FetchError(f"{url} is larger than {limit} bytes")
        return data

    def file_info(self, file_name):
        query = urllib.parse.urlencode({
            "action": "query", "format": "json", "formatversion": "2", "prop": "imageinfo",
            "iiprop": "url|extmetadata", "iiurlwidth": str(THUMB_WIDTH),
            "iiextmetadatafilter": "Artist|LicenseShortName|LicenseUrl|ImageDescription",
            "titles": "File:" + file_name})
        try:
            answer = json.loads(self._get(f"{self.api}?{query}", MAX_DOWNLOAD))
            pages = answer["query"]["pages"]
            page = pages[0] if isinstance(pages, list) else next(iter(pages.values()))
        except (ValueError, KeyError, IndexError, TypeError, StopIteration) as error:
            raise FetchError(f"unexpected answer of the Commons API: {error}") from error
        if page.get("missing") or page.get("invalid") or not page.get("imageinfo"):
            raise FetchError(f"no file 'File:{file_name}' on Commons")
        return page["imageinfo"][0]

    def download(self, url):
        return self._get(url, MAX_DOWNLOAD)


def fetch_one(client, person, output):
    """Writes output/<image>.png for one person and returns its manifest row."""
    info = client.file_info(person["commons_file"])
    meta = info.get("extmetadata") or {}

    def value(key):
        entry = meta.get(key) or {}
        return str(entry.get("value", "")) if isinstance(entry, dict) else ""

    licence, link = classify_licence(plain_text(value("LicenseShortName")),
                                     plain_text(value("LicenseUrl")))
    author = plain_text(value("Artist"))
    if not author:
        if licence != "Public Domain":
            raise FetchError(f"no author given for a {licence} work")
        author = "Unknown author"
    address = info.get("thumburl") or info.get("url")
    if not address:
        raise FetchError("the Commons API gives no picture address")
    try:
        with Image.open(io.BytesIO(client.download(address))) as picture:
            picture.load()
            square = square_crop(picture.convert("RGB"))
    except (OSError, ValueError, Image.DecompressionBombError) as error:
        raise FetchError(f"not a readable picture: {error}") from error
    portrait = square.resize((SIZE, SIZE), Image.LANCZOS)
    name = portrait_name(person["image"])
    descriptor, temporary = tempfile.mkstemp(prefix=f".{name}.", suffix=".part", dir=output)
    try:
        with os.fdopen(descriptor, "wb") as f:
            portrait.save(f, "PNG")
        os.replace(temporary, os.path.join(output, name + ".png"))
    except OSError as error:
        os.unlink(temporary)
        raise FetchError(f"cannot write the portrait: {error}") from error
    except BaseException:
        os.unlink(temporary)
        raise
    title = os.path.splitext(person["commons_file"])[0]
    born, died = parse_years(person.get("dates", ""))
    source = info.get("descriptionurl") or "https://commons.wikimedia.org/wiki/File:" + \
        urllib.parse.quote(person["commons_file"].replace(" ", "_"))
    caption = plain_text(value("ImageDescription"))
    if len(caption) > CAPTION_LENGTH:
        caption = caption[: CAPTION_LENGTH - 1].rstrip() + "…"
    return {"file": name, "person": person["english"], "born": born, "died": died, "kind": "",
            "author": author, "source_link": source, "license_name": licence,
            "license_link": link, "book_license": "",
            "credit": f"(credit: “{title}” by {author}/Wikimedia Commons, {licence})",
            "caption": caption}


def read_manifest(output):
    """Rows of an earlier run whose pictures are still there, by file name."""
    path = os.path.join(output, MANIFEST)
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))
    return {row["file"]: row for row in rows
            if row.get("file") and os.path.exists(os.path.join(output, row["file"] + ".png"))}


def write_manifest(output, rows):
    descriptor, temporary = tempfile.mkstemp(prefix=".manifest.", suffix=".part", dir=output)
    try:
        with os.fdopen(descriptor, "w", encoding="utf-8", newline="") as f:
            f.write("\t".join(MANIFEST_COLUMNS) + "\n")
            for key in sorted(rows):
                f.write("\t".join(rows[key].get(c, "") for c in MANIFEST_COLUMNS) + "\n")
        os.replace(temporary, os.path.join(output, MANIFEST))
    except BaseException:
        os.unlink(temporary)
        raise


def has_picture(folders, name):
    return any(os.path.exists(os.path.join(folder, name + extension))
               for folder in folders for extension in PICTURE_EXTENSIONS)


def waiting_persons(source, folders, done, only):
    """Persons with a Commons file and no picture yet, with their English names."""
    english = {row["person"]: row["name"].replace("_", " ")
               for row in read_tsv(os.path.join(source, "names.tsv")) if row.get("lang") == "en"}
    persons = []
    for row in read_tsv(os.path.join(source, "persons.tsv")):
        name = portrait_name(row.get("image", ""))
        if only and row.get("id") not in only:
            continue
        if not row.get("commons_file") or name in done or has_picture(folders, name):
            continue
        row["english"] = english.get(row["id"], "")
        persons.append(row)
    return persons


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", default=os.path.join(here, "..", "..", "assets", "database"),
                        help="folder of persons.tsv and names.tsv")
    parser.add_argument("--portraits", action="append", default=[],
                        help="folder of portraits the build has already (repeatable)")
    parser.add_argument("--output", required=True, help="folder for the fetched portraits")
    parser.add_argument("--api", default=DEFAULT_API, help="address of the Commons API")
    parser.add_argument("--person", action="append", default=[], help="only this person id")
    parser.add_argument("--timeout", type=float, default=30.0, help="seconds per request")
    args = parser.parse_args(argv)

    Image.MAX_IMAGE_PIXELS = MAX_PIXELS
    os.makedirs(args.output, exist_ok=True)
    rows = read_manifest(args.output)
    try:
        persons = waiting_persons(args.source, args.portraits, rows, set(args.person))
    except (OSError, KeyError) as error:
        print(f"portrait_fetch: cannot read the source in {args.source}: {error}", file=sys.stderr)
        return 2
    client = CommonsClient(args.api, args.timeout)
    failures = 0
    for person in persons:
        label = f"person {person['id']} {portrait_name(person['image'])}"
        if not SAFE_NAME.match(person["image"]) or ".." in person["image"]:
            print(f"failed {label}: image is not a plain file name")
            failures += 1
            continue
        try:
            row = fetch_one(client, person, args.output)
        except FetchError as error:
            print(f"failed {label}: {error}")
            failures += 1
            continue
        rows[row["file"]] = row
        write_manifest(args.output, rows)
        print(f"fetched {label}: {row['license_name']}, {row['author']}")
    if not os.path.exists(os.path.join(args.output, MANIFEST)):
        write_manifest(args.output, rows)
    print(f"portrait_fetch: {len(persons) - failures} fetched, {failures} failed, "
          f"{len(rows)} in {os.path.join(args.output, MANIFEST)}")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
