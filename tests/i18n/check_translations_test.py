#!/usr/bin/env python3
"""scripts/check-translations against small trees, one fault each: it must
pass a complete catalogue and name every fault of the others."""
import os
import subprocess
import sys
import tempfile

CHECK = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "check-translations")

SOURCE = """#include <QCoreApplication>
void Words() {
    QCoreApplication::translate("Dlg", "&Save");
    QCoreApplication::translate("Dlg", "&Edit");
    QCoreApplication::translate("Dlg", "Saved %1 of %2");
    QCoreApplication::translate("Dlg", " Serial port open");
}
"""

GOOD = {
    "&Save": "&Speichern",
    "&Edit": "&Bearbeiten",
    "Saved %1 of %2": "%1 von %2 gespeichert",
    " Serial port open": " Port offen",
}


def catalogue(translations, unfinished=()):
    rows = []
    for source, text in translations.items():
        kind = ' type="unfinished"' if source in unfinished else ""
        rows.append(
            f"    <message>\n        <source>{source.replace('&', '&amp;')}</source>\n"
            f"        <translation{kind}>{text.replace('&', '&amp;')}</translation>\n    </message>\n"
        )
    return (
        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n<TS version="2.1" language="de">\n'
        "<context>\n    <name>Dlg</name>\n" + "".join(rows) + "</context>\n</TS>\n"
    )


def run(translations, unfinished=()):
    with tempfile.TemporaryDirectory() as root:
        os.makedirs(os.path.join(root, "app"))
        os.makedirs(os.path.join(root, "translations"))
        with open(os.path.join(root, "app", "words.cpp"), "w") as f:
            f.write(SOURCE)
        with open(os.path.join(root, "translations", "quorvel_de.ts"), "w") as f:
            f.write(catalogue(translations, unfinished))
        env = dict(os.environ, QUORVEL_CHECK_ROOT=root)
        done = subprocess.run([sys.executable, CHECK], env=env, capture_output=True, text=True)
        return done.returncode, done.stdout


def main():
    failures = []

    def expect(name, translations, fault, unfinished=()):
        code, out = run(translations, unfinished)
        if fault is None:
            if code != 0:
                failures.append(f"{name}: a complete catalogue failed:\n{out}")
        elif code == 0 or fault not in out:
            failures.append(f"{name}: expected a fault with {fault!r}, got exit {code}:\n{out}")

    expect("complete", GOOD, None)
    missing = dict(GOOD)
    del missing["&Edit"]
    expect("a text missing", missing, "no translation: '&Edit'")
    expect("a text unfinished", GOOD, "no translation: '&Save'", unfinished=("&Save",))
    expect("an argument dropped", dict(GOOD, **{"Saved %1 of %2": "%1 gespeichert"}), "arguments differ")
    expect("an argument added", dict(GOOD, **{"Saved %1 of %2": "%1 von %2 in %3"}), "arguments differ")
    expect("a leading blank lost", dict(GOOD, **{" Serial port open": "Port offen"}), "blanks")
    expect("an accelerator lost", dict(GOOD, **{"&Edit": "Bearbeiten"}), "accelerator lost")
    expect("accelerators clash", dict(GOOD, **{"&Edit": "&Sichten"}), "share the accelerator &s")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
