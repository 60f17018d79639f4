#!/usr/bin/env python3
"""Writes the seed corpora of the fuzz targets to tests/fuzz/corpus/<target>/.

Seeds are cut from the sample day (sample/), the LHA fixtures
(tests/fixtures/lha/) and the shipped parameter files (resources/Data/), kept
small so that each fuzz execution stays quick. Needs lhasa for the ".kd3"
seeds. Standard library only; a second run gives the same files.
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parent.parent
SAMPLE = ROOT / "sample"
FIXTURES = ROOT / "tests" / "fixtures" / "lha"
CORPUS = ROOT / "tests" / "fuzz" / "corpus"

# One fuzz input holds several files, separated by this (data_set_input.hpp).
FILE_SEPARATOR = b"\0next-file\0"
# The race header's runner count: byte positions 337-338 (race_header_layout.hpp).
RUNNER_COUNT = slice(336, 338)


def records(name):
    return [line for line in (SAMPLE / name).read_bytes().split(b"\r\n") if line]


def first_entries(headers):
    first, total = [], 0
    for header in headers:
        first.append(total)
        total += int(header[RUNNER_COUNT])
    return first


def race_card_seed(races, runners, with_odds=True):
    """The sample's races `races`, each cut to its first `runners` runners."""
    headers, entries, horses, odds = (records(n) for n in ("rvx_den1.kd2", "rvx_den2.kd2", "rvx_uma.kd2",
                                                           "rvx_ods.kd2"))
    first = first_entries(headers)
    files = [b"", b"", b"", b""]
    for race in races:
        header = bytearray(headers[race])
        header[RUNNER_COUNT] = b"%02d" % runners
        files[0] += bytes(header) + b"\r\n"
        for k in range(first[race], first[race] + runners):
            files[1] += entries[k] + b"\r\n"
            files[2] += horses[k] + b"\r\n"
        # Odds lines stand in race order: the race's own line goes to its new place.
        files[3] += odds[race] + b"\r\n"
    return FILE_SEPARATOR.join(files if with_odds else files[:3])


def write(target, name, data):
    folder = CORPUS / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(data)


def kd3_seeds():
    with tempfile.TemporaryDirectory() as temp:
        for archive in ("kd3_hb260531.lzh", "kd3_jb260531.lzh"):
            subprocess.run(["lhasa", "-x", str(FIXTURES / archive)], cwd=temp, check=True,
                           stdout=subprocess.DEVNULL)
        for name in ("rvx_den1.kd3", "rvx_den2.kd3", "rvx_ods.kd3"):
            lines = (pathlib.Path(temp) / name).read_bytes().split(b"\r\n")
            write("kd3_conversion", name, b"\r\n".join(lines[:2]) + b"\r\n")


def main():
    if CORPUS.exists():
        shutil.rmtree(CORPUS)
    # 東京 1R and 京都 4R (outer turf course); 東京 7R has a runner without odds.
    write("race_card", "two_races", race_card_seed([0, 15], 2))
    write("race_card", "odds_star", race_card_seed([6], 5))
    write("race_card", "one_runner_no_odds", race_card_seed([4], 1, with_odds=False))

    kd3_seeds()

    for name in ("04S1600.dat", "00D1400.dat"):
        write("course_params", name, (ROOT / "resources" / "Data" / name).read_bytes())

    write("user_popularity", "two_races",
          "[東京11R]\r\nOddsRank=3,1,2\r\n[京都01R]\r\nOddsRank=1,2\r\n".encode("cp932"))
    write("user_popularity", "other_keys",
          "[東京11r]\r\nMemo=x\r\noddsrank=2,1\r\n[Other]\r\nKey=Value\r\n".encode("cp932"))

    host = "127.0.0.1:8443"
    settings = ("[SITE_AUTH]\r\nURLB={h}/auth/biglobe/\r\nURLN={h}/auth/nifty/\r\n"
                "[SITE_DATA_GUEST]\r\nURLB={h}/data/guest/biglobe/\r\nURLN={h}/data/guest/nifty/\r\n"
                "[SITE_DATA_MEMBER]\r\nURLB={h}/data/member/biglobe/\r\nURLN={h}/data/member/nifty/\r\n"
                "[SYUTSUBA+KYOUSOUBA_ALL]\r\nPATHB=guest/,member/\r\nPATHN=guest/,member/\r\nPRICE=300,200\r\n"
                "FILE=hb260524.lzh\r\nFILE=hb260531.lzh\r\nFILE=../escape.lzh\r\n"
                "[SUNDBL_SYUTSUBA+KYOUSOUBA]\r\nPATHB=sun/\r\nPATHN=sun/\r\nPRICE=500,400\r\nFILE=hb260531.lzh\r\n"
                "[OZZ]\r\nPATHB=odds/\r\nPATHN=odds/\r\nPRICE=100,70\r\nFILE=j260524.lzh\r\n").format(h=host)
    write("service_settings", "settei.txt", settings.encode("cp932"))

    for name, stored in (("one_block", b"IqG1RUMlkMpeA3kuRY1L1g=="),
                         ("two_blocks", b"7M2eqgeW3d9O1xL+sQcK0cQitdKDZcEjLDbwklhQs40="),
                         ("cp932", b"CCIBzdI7yW3drvTPH46Wpg==")):
        write("password", name, stored)

    for archive in ("hb260531.lzh", "hb260607.lzh", "tok260628.lzh", "escape.lzh", "unsafe_kinds.lzh",
                    "truncated.lzh", "named_data.lzh", "negative_runners.lzh"):
        write("archive_import", archive, (FIXTURES / archive).read_bytes())
    write("archive_import", "hb260531_with_odds",
          (FIXTURES / "hb260531.lzh").read_bytes() + FILE_SEPARATOR + (FIXTURES / "j260531.lzh").read_bytes())
    write("archive_import", "kd3_with_odds",
          (FIXTURES / "kd3_hb260531.lzh").read_bytes() + FILE_SEPARATOR +
          (FIXTURES / "kd3_jb260531.lzh").read_bytes())
    return 0


if __name__ == "__main__":
    sys.exit(main())
