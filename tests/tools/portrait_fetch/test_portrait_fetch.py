"""portrait_fetch against a local HTTP server that plays the Commons API.

The fixture pictures are drawn here with PIL; nothing leaves this machine.
"""

import csv
import http.server
import io
import json
import os
import subprocess
import sys
import tempfile
import threading
import unittest
import urllib.parse

SKIPPED = 77  # ctest's SKIP_RETURN_CODE for this test

try:
    from PIL import Image
except ImportError:  # the tool needs Debian's python3-pil (scripts/install-deps.sh)
    print("skipped: PIL is not installed for", sys.executable)
    sys.exit(SKIPPED)

TOOL_DIR = os.environ.get("PORTRAIT_FETCH_DIR") or os.path.join(
    os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "tools", "portrait_fetch")
sys.path.insert(0, TOOL_DIR)
import portrait_fetch  # noqa: E402

RED, BLUE, GREEN = (200, 30, 30), (30, 30, 200), (30, 160, 30)


def picture_bytes(size, top_colour, rest_colour, image_format="JPEG"):
    """A picture whose upper quarter has one colour and the rest another."""
    picture = Image.new("RGB", size, rest_colour)
    picture.paste(top_colour, (0, 0, size[0], size[1] // 4))
    out = io.BytesIO()
    picture.save(out, image_format)
    return out.getvalue()


def near(colour, expected):
    """Colours survive JPEG and scaling only roughly."""
    return all(abs(a - b) < 40 for a, b in zip(colour, expected))


def meta(artist=None, licence=None, link=None, description=None):
    values = {"Artist": artist, "LicenseShortName": licence, "LicenseUrl": link,
              "ImageDescription": description}
    return {key: {"value": value} for key, value in values.items() if value is not None}


class FakeCommons:
    """Files by title: (extmetadata, picture name or None); pictures by name: bytes."""

    def __init__(self):
        self.files = {}
        self.pictures = {}
        self.requests = []
        outer = self

        class Handler(http.server.BaseHTTPRequestHandler):
            def do_GET(self):
                outer.requests.append(self.path)
                url = urllib.parse.urlsplit(self.path)
                if url.path == "/w/api.php":
                    query = urllib.parse.parse_qs(url.query)
                    self.reply(200, "application/json", json.dumps(outer.answer(query)).encode())
                elif url.path.startswith("/pictures/") and url.path[10:] in outer.pictures:
                    self.reply(200, "image/jpeg", outer.pictures[url.path[10:]])
                else:
                    self.reply(404, "text/plain", b"not found")

            def reply(self, status, content_type, body):
                self.send_response(status)
                self.send_header("Content-Type", content_type)
                self.send_header("Content-Length", str(len(body)))
                self.end_headers()
                self.wfile.write(body)

            def log_message(self, *args):
                pass

        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
        self.base = f"http://127.0.0.1:{self.server.server_address[1]}"
        self.thread = threading.Thread(target=self.server.serve_forever, daemon=True)
        self.thread.start()

    def answer(self, query):
        title = query["titles"][0]
        if title not in self.files:
            return {"batchcomplete": True,
                    "query": {"pages": [{"ns": 6, "title": title, "missing": True}]}}
        metadata, picture = self.files[title]
        info = {"descriptionurl": "https://commons.wikimedia.org/wiki/" + title.replace(" ", "_"),
                "extmetadata": metadata}
        if picture is not None:
            info["url"] = picture if "://" in picture else f"{self.base}/pictures/{picture}"
        return {"batchcomplete": True,
                "query": {"pages": [{"ns": 6, "title": title, "imageinfo": [info]}]}}

    def close(self):
        self.server.shutdown()
        self.server.server_close()


PERSONS = [  # id, image, commons file, dates, English name
    ("1", "ada_tall.png", "Ada tall.jpg", "1815–1852", "Ada_Tall"),
    ("2", "bo_wide.jpg", "Bo wide.png", "470–399 BCE", "Bo_Wide"),
    ("3", "cy_missing.png", "Nowhere.jpg", "", "Cy_Missing"),
    ("4", "di_nolicence.png", "No licence.jpg", "", "Di_Nolicence"),
    ("5", "ed_noncommercial.png", "Non commercial.jpg", "", "Ed_Noncommercial"),
    ("6", "fay_broken.png", "Broken.jpg", "", "Fay_Broken"),
    ("7", "gus_shipped.png", "Shipped.jpg", "", "Gus_Shipped"),
    ("8", "hal_nofile.png", "", "", "Hal_Nofile"),
    ("9", "ivy_local.png", "Local path.jpg", "", "Ivy_Local"),
]


class PortraitFetchTest(unittest.TestCase):
    def setUp(self):
        self.commons = FakeCommons()
        self.addCleanup(self.commons.close)
        work = tempfile.TemporaryDirectory()
        self.addCleanup(work.cleanup)
        self.work = work.name
        self.source = os.path.join(self.work, "source")
        self.shipped = os.path.join(self.work, "shipped")
        self.output = os.path.join(self.work, "out")
        os.makedirs(self.source)
        os.makedirs(self.shipped)
        with open(os.path.join(self.source, "persons.tsv"), "w", encoding="utf-8") as f:
            f.write("# waiting persons\nid\timage\tsex\tcategory\tdates\tcommons_file\n")
            for pid, image, commons, dates, _ in PERSONS:
                f.write(f"{pid}\t{image}\tfemale\t1\t{dates}\t{commons}\n")
        with open(os.path.join(self.source, "names.tsv"), "w", encoding="utf-8") as f:
            f.write("person\tlang\tname\tpage\tnote\n")
            for pid, _, _, _, name in PERSONS:
                f.write(f"{pid}\ten\t{name}\ten.wikipedia.org/wiki/{name}\t\n"
                        f"{pid}\tpl\t{name}_pl\tpl.wikipedia.org/wiki/{name}\t\n")
        Image.new("RGB", (310, 310)).save(os.path.join(self.shipped, "gus_shipped.png"))

        c = self.commons
        c.pictures["tall.jpg"] = picture_bytes((400, 1000), RED, BLUE)
        c.pictures["wide.png"] = picture_bytes((900, 300), GREEN, BLUE, "PNG")
        c.pictures["broken.jpg"] = b"this is no picture"
        c.files["File:Ada tall.jpg"] = (meta('<a href="//commons.wikimedia.org/wiki/User:X">Ann'
                                             ' &amp; Co</a>', "CC BY-SA 4.0",
                                             "https://creativecommons.org/licenses/by-sa/4.0",
                                             "<p>Ada\tat her desk</p>"), "tall.jpg")
        c.files["File:Bo wide.png"] = (meta(None, "Public domain"), "wide.png")
        c.files["File:No licence.jpg"] = (meta("Someone"), "tall.jpg")
        c.files["File:Non commercial.jpg"] = (meta("Someone", "CC BY-NC-SA 2.0"), "tall.jpg")
        c.files["File:Broken.jpg"] = (meta("Someone", "CC0"), "broken.jpg")
        c.files["File:Shipped.jpg"] = (meta("Someone", "CC0"), "tall.jpg")
        c.files["File:Local path.jpg"] = (meta("Someone", "CC0"), "file:///etc/passwd")

    def run_tool(self, *extra):
        command = [sys.executable, os.path.join(TOOL_DIR, "portrait_fetch.py"),
                   "--source", self.source, "--portraits", self.shipped,
                   "--output", self.output, "--api", self.commons.base + "/w/api.php",
                   "--timeout", "10", *extra]
        return subprocess.run(command, capture_output=True, text=True, timeout=120)

    def manifest(self):
        with open(os.path.join(self.output, "manifest.tsv"), encoding="utf-8") as f:
            return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))

    def test_fetches_free_pictures_and_reports_each_failure(self):
        result = self.run_tool()
        self.assertEqual(result.returncode, 1, result.stderr)
        out = result.stdout
        self.assertIn("fetched person 1 ada_tall: CC BY-SA 4.0, Ann & Co", out)
        self.assertIn("fetched person 2 bo_wide: Public Domain, Unknown author", out)
        self.assertIn("failed person 3 cy_missing: no file 'File:Nowhere.jpg' on Commons", out)
        self.assertIn("failed person 4 di_nolicence: no licence given", out)
        self.assertIn("failed person 5 ed_noncommercial: licence 'CC BY-NC-SA 2.0' is not one"
                      " of CC0, public domain, CC BY, CC BY-SA", out)
        self.assertIn("failed person 6 fay_broken: not a readable picture", out)
        self.assertIn("failed person 9 ivy_local: refusing address 'file:///etc/passwd'", out)
        self.assertNotIn("gus_shipped", out)
        self.assertNotIn("hal_nofile", out)
        self.assertFalse(any("Shipped" in r for r in self.commons.requests))
        # Only complete pictures and the manifest; no temporary files left.
        self.assertEqual(sorted(os.listdir(self.output)),
                         ["ada_tall.png", "bo_wide.png", "manifest.tsv"])

        with open(os.path.join(self.output, "manifest.tsv"), encoding="utf-8") as f:
            header = f.readline().rstrip("\n").split("\t")
        self.assertEqual(header, portrait_fetch.MANIFEST_COLUMNS)
        rows = {row["file"]: row for row in self.manifest()}
        self.assertEqual(sorted(rows), ["ada_tall", "bo_wide"])
        ada = rows["ada_tall"]
        self.assertEqual((ada["person"], ada["born"], ada["died"]), ("Ada Tall", "1815", "1852"))
        self.assertEqual((ada["author"], ada["license_name"], ada["license_link"]),
                         ("Ann & Co", "CC BY-SA 4.0",
                          "https://creativecommons.org/licenses/by-sa/4.0"))
        self.assertEqual(ada["source_link"], "https://commons.wikimedia.org/wiki/File:Ada_tall.jpg")
        self.assertEqual(ada["credit"],
                         "(credit: “Ada tall” by Ann & Co/Wikimedia Commons, CC BY-SA 4.0)")
        self.assertEqual(ada["caption"], "Ada at her desk")
        bo = rows["bo_wide"]
        self.assertEqual((bo["born"], bo["died"], bo["license_link"]),
                         ("-470", "-399", portrait_fetch.PUBLIC_DOMAIN_LINK))

    def test_crops_the_top_of_tall_and_the_centre_of_wide_pictures(self):
        self.run_tool("--person", "1", "--person", "2")
        for name, top, bottom in (("ada_tall", RED, BLUE), ("bo_wide", GREEN, BLUE)):
            with Image.open(os.path.join(self.output, name + ".png")) as picture:
                self.assertEqual((picture.format, picture.size), ("PNG", (310, 310)))
                rgb = picture.convert("RGB")
                self.assertTrue(near(rgb.getpixel((155, 5)), top), name)
                self.assertTrue(near(rgb.getpixel((155, 300)), bottom), name)

    def test_rerun_keeps_earlier_pictures_and_drops_rows_without_picture(self):
        self.run_tool("--person", "1")
        self.commons.files["File:No licence.jpg"] = (meta("Someone", "CC BY 2.0"), "tall.jpg")
        os.remove(os.path.join(self.output, "ada_tall.png"))
        result = self.run_tool("--person", "1", "--person", "4")
        self.assertEqual(result.returncode, 0, result.stdout)
        self.assertEqual(sorted(r["file"] for r in self.manifest()),
                         ["ada_tall", "di_nolicence"])
        requests = len(self.commons.requests)
        result = self.run_tool("--person", "1", "--person", "4")
        self.assertEqual(len(self.commons.requests), requests, "fetched pictures are skipped")
        self.assertIn("0 fetched, 0 failed, 2 in", result.stdout)


LICENCE_CASES = [  # Commons short name, link, expected name and link (None: refused)
    ("CC BY-SA 4.0", "", ("CC BY-SA 4.0", "https://creativecommons.org/licenses/by-sa/4.0/")),
    ("CC BY 2.0", "x.example/", ("CC BY 2.0", "x.example/")),
    ("cc-by-sa-3.0-de", "", ("CC BY-SA 3.0 DE",
                             "https://creativecommons.org/licenses/by-sa/3.0/de/")),
    ("Public domain", "", ("Public Domain", portrait_fetch.PUBLIC_DOMAIN_LINK)),
    ("PD-US", "", ("Public Domain", portrait_fetch.PUBLIC_DOMAIN_LINK)),
    ("CC0", "", ("CC0 1.0", "https://creativecommons.org/publicdomain/zero/1.0/")),
    ("CC BY-NC 4.0", "", None),
    ("CC BY-ND 2.0", "", None),
    ("GFDL", "", None),
    ("Fair use", "", None),
    ("CC BY", "", None),  # neither version nor link: nothing to credit with
    ("", "", None),
]


class LicenceTest(unittest.TestCase):
    def test_accepts_only_free_licences(self):
        for name, link, expected in LICENCE_CASES:
            with self.subTest(name=name):
                if expected is None:
                    with self.assertRaises(portrait_fetch.FetchError):
                        portrait_fetch.classify_licence(name, link)
                else:
                    self.assertEqual(portrait_fetch.classify_licence(name, link), expected)


if __name__ == "__main__":
    unittest.main()
