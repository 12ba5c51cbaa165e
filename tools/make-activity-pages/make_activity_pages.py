#!/usr/bin/env python3
"""Writes the page of every catalogue activity.

For each record of content/ruzar/items.js this writes
content/ruzar/content/vodra_id/<grade>/<chapter>/<id>/index.html, a small page that loads KaTeX (put
into every grade folder by the build), the shared engine (activity-engine/, also put into every grade's
shared/ folder by the build) and the grade's activities.js, and starts the activity.

Usage: tools/make-activity-pages/make_activity_pages.py [--check]
  --check  change nothing; exit 1 when a page is missing or out of date.
"""
import html
import json
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
CONTENT = ROOT / "content" / "ruzar"
ACTIVITIES = CONTENT / "content" / "vodra_id"

PAGE = """<!DOCTYPE html>
<html lang="id">
<head>
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>{title}</title>
<link rel="icon" href="data:,">
<link rel="stylesheet" href="../../katex/katex.min.css">
<link rel="stylesheet" href="../../shared/style.css">
</head>
<body>
<div id="page">
<header id="bar"><span id="counter"></span><span id="score"></span><button id="mute" type="button"></button></header>
<main id="stage">
<div id="ask">
<section id="divI"></section>
<section id="divQ"></section>
</div>
<section id="answerBox" class="answer-box">
<div id="chooseans"></div>
<div id="inputArea"></div>
<div id="feedback" class="feedback" aria-live="polite"></div>
<div class="buttons"><button id="check" type="button"></button><button id="jawaban" type="button"></button><button id="next" type="button"></button></div>
</section>
</main>
</div>
<section id="divS" hidden></section>
<section id="divE" hidden></section>
<script src="../../katex/katex.min.js"></script>
<script src="../../shared/engine.js"></script>
<script src="../../shared/activities.js"></script>
<script>Numbara.start({activity_id});</script>
</body>
</html>
"""


def catalogue():
    text = (CONTENT / "items.js").read_text(encoding="utf-8")
    start, end = text.index("["), text.rindex("]")
    return json.loads(text[start : end + 1])


def planned_files():
    files = {}
    for item in catalogue():
        grade, chapter, activity_id = item["F Kelas"], str(item["F Bab"]), item["ID"]
        if not re.fullmatch(r"[A-Za-z0-9]+", activity_id):
            raise SystemExit(f"unexpected activity id {activity_id!r}")
        title = item.get("Judul") or item.get("SubBab") or activity_id
        page = PAGE.format(title=html.escape(title), activity_id=json.dumps(activity_id))
        files[ACTIVITIES / grade / chapter / activity_id / "index.html"] = page.encode("utf-8")
    return files


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for path, data in sorted(planned_files().items()):
        if path.exists() and path.read_bytes() == data:
            continue
        stale.append(path)
        if not check:
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_bytes(data)
    for path in stale:
        print(("out of date: " if check else "wrote ") + str(path.relative_to(ROOT)))
    return 1 if check and stale else 0


if __name__ == "__main__":
    sys.exit(main())
