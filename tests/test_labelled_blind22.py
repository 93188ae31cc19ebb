"""The twenty-second blind part (bench/labelled_blind22.py), checked with no detection run: the
same seed and count give the same documents, fewer give their prefix; spans slice back and never
overlap; registration and card numbers carry valid check digits (none since 2020); every kind has
its shape and share; all genres, forms and look-alike categories appear; exports, scans,
transcripts and posted lists write values and labels as their form does; quality.py knows it."""

import dataclasses
import datetime
import os
import re
import sys
import unicodedata

import pytest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "bench"))

import labelled  # noqa: E402
from labelled_checks import (BAD_COUNTS, HANGUL_DIGITS, assert_all_sound, assert_catalogue_present,  # noqa: E402
                             assert_kinds_balanced, assert_look_alikes_apart, assert_seeded, check_digit_tally,
                             digits_of, written_birth)
import labelled_blind22 as blind22  # noqa: E402
import quality  # noqa: E402

N = 1500  # the part's default count
SHARED_BOXES = ("contact", "info", "help", "office", "apply", "master")
# What a scanner's letters stand for in this part's scans.
SCANNED = str.maketrans({"O": "0", "D": "0", "l": "1", "I": "1", "|": "1", "S": "5", "B": "8", "b": "6"})


@pytest.fixture(scope="module")
def docs():
    return blind22.generate(N, seed=1)


def _values(docs):
    return [v for d in docs for v in d.values]


def _read(v) -> str:
    """A value's text with a scanner's letters read back as the digits they stand for."""
    if v.writing != "scan_letter":
        return v.text
    head = v.text[0] if v.kind == "passport" else ""
    return head + v.text[len(head):].translate(SCANNED)


def test_a_seed_gives_the_same_documents_and_a_smaller_count_a_prefix():
    assert_seeded(blind22.generate, count=90, head=30, seed=5)


@pytest.mark.parametrize("bad", BAD_COUNTS)
def test_a_count_that_is_not_a_non_negative_int_raises(bad):
    with pytest.raises(ValueError):
        blind22.generate(bad)


def test_every_span_slices_back_and_none_overlaps_another(docs):
    assert_all_sound(docs, blind22.PART)


def test_check_digits_are_valid_and_numbers_issued_since_2020_have_none(docs):
    values = [dataclasses.replace(v, text=_read(v)) for v in _values(docs)]
    seen = check_digit_tally(values)
    assert {"resident", "foreigner", "post2020", "business", "card"} <= set(seen)
    assert seen["post2020"] >= 20, seen
    assert sum(v.writing == "scan_letter" for v in values) >= 30


def test_values_have_the_shapes_of_their_kind(docs):
    mobile = re.compile(r"(010|8210)\d{8}|01[1679]\d{7}|050[247]\d{8}")
    line = re.compile(r"0(2\d{7,8}|[3-6][1-5]\d{7,8})")
    for v in _values(docs):
        if v.masked:
            continue
        ds = digits_of(_read(v))
        if v.kind == "phone":
            assert line.fullmatch(ds) if v.writing.startswith("landline") else mobile.fullmatch(ds) or line.fullmatch(ds), v
        elif v.kind == "email":
            text = v.text.replace("골뱅이", "@").replace("[at]", "@")
            local, domain = text.split("@")
            assert "." in domain and local not in SHARED_BOXES and " " not in text, v
        elif v.kind == "bank_account":
            assert 11 <= len(ds) <= 14, v
        elif v.kind == "driver_license":
            named = re.match("[가-힣]", v.text)
            assert len(digits_of(re.sub(r"^[가-힣]+ ?", "", _read(v)))) == (10 if named else 12), v
        elif v.kind == "passport":
            assert re.fullmatch(r"[MSRDGm]\d{3}[A-Z0-9]\d{4}", unicodedata.normalize("NFKC", _read(v))), v
        elif v.kind == "birth_date":
            assert written_birth(_read(v)) < datetime.date(labelled.REFERENCE_YEAR, 1, 1), v


def test_kinds_are_balanced_and_about_a_tenth_are_masked(docs):
    assert_kinds_balanced(_values(docs))


def test_every_genre_form_and_look_alike_category_is_present(docs):
    assert_catalogue_present(docs, blind22)


def test_an_organisation_s_number_is_never_a_person_s_value(docs):
    for d in docs:
        assert_look_alikes_apart(d, SHARED_BOXES)
    phone_writings = {v.writing for v in _values(docs) if v.kind == "phone"}
    assert {"safe_050", "landline", "landline_bracket", "old_prefix", "intl", "intl_tight", "paren", "slash",
            "masked", "masked_end", "masked_posted", "fullwidth", "hangul_numerals", "spaced_digits",
            "scan_letter"} <= phone_writings
    corporate = [n for d in docs for n in d.negatives if n.category == "corporate_number"]
    assert corporate and all(re.fullmatch(r"\d{6}-\d{7}", unicodedata.normalize("NFKC", n.text)) for n in corporate)


def test_a_roster_s_look_alike_column_changes_from_row_to_row(docs):
    """A table, an insert or a posted list never carries an organisation's own number on every row."""
    for d in docs:
        if d.style in ("markdown", "sql", "notice"):
            rows = [n for n in d.negatives if n.phrasing == d.style]
            assert not {n.category for n in rows} & set(blind22.ORGANISATION_WIDE), d.text


def test_wired_into_quality():
    assert blind22.PART in quality.PARTS
    assert [d.text for d in quality.documents(blind22.PART, 12, 3)] == [d.text for d in blind22.generate(12, 3)]


KEYED = {"yaml_key": ": ", "xml_tag": ">", "pipe_key": "=", "json_key": '": "'}


def test_forms_write_their_values_the_way_they_say(docs):
    """A full-width page holds no ASCII digit in a value but e-mails; a scan's letter-for-digit
    value holds a letter; a label above its value ends the line before it; an account named by
    its bank follows the bank's name; a short cue is one of its kind's cues; a value read out is
    Hangul digits only and no digit-like syllable follows it; a bare value is only ever a mobile
    number or an e-mail; whose a trailing value is follows it; an export's value follows its
    key; a masked value keeps something to read."""
    seen = set()
    for d in docs:
        for v in d.values:
            before, after = d.text[:v.char_start], d.text[v.char_end:]
            if d.style == "fullwidth" and v.kind != "email":
                assert not re.search(r"[0-9]", v.text), v
                seen.add("fullwidth")
            if v.writing == "scan_letter":
                assert re.search(r"[ODlI|SBb]", v.text[1:]) and len(digits_of(_read(v))) >= 6, v
                seen.add("scan_letter")
            if v.label == "label_above":
                bank = f"{next(b for b in blind22.BANKS if before.endswith(f'{b} '))} " if v.kind == "bank_account" else ""
                assert re.search(re.escape(v.label_text + "\n") + " *" + re.escape(bank) + "$", before), v
                seen.add("label_above")
            if v.label == "bank_name":
                assert before.endswith(f"{v.label_text} ") and v.label_text in blind22.BANKS, v
                seen.add("bank_name")
            if v.label == "short_cue":
                assert v.label_text in blind22.CUES[v.kind], v
                cue = before if v.kind != "bank_account" else before.removesuffix(" ").rsplit(" ", 1)[0] + " "
                assert re.search(re.escape(v.label_text) + r":? ?$", cue), v
                seen.add("short_cue")
            if v.label == "trailing":
                assert after.startswith(f" {v.label_text}"), v
                seen.add("trailing")
            if v.writing == "hangul_numerals":
                assert set(v.text) <= set(HANGUL_DIGITS + " ,에"), v
                assert after[:1] not in HANGUL_DIGITS + "영" and after.lstrip()[:1] not in HANGUL_DIGITS + "영", v
                seen.add("read_out")
            if v.writing == "spaced_digits":
                assert re.fullmatch(r"\d( \d)+", v.text), v
                seen.add("spaced")
            if v.label == "no_label":
                assert v.kind == "email" or v.kind == "phone" and not v.writing.startswith("landline"), v
            if v.label == "sql_column":
                columns = d.text.split("(", 1)[1].split(")", 1)[0].split(", ")
                assert before.endswith("'") and v.label_text in columns, v
                seen.add("sql_column")
            if v.label in KEYED:
                key = v.label_text + KEYED[v.label]
                assert before.endswith(key) or before.endswith(key + '"'), (v, before[-30:])
                seen.add(v.label)
            if v.masked:
                assert "*" in v.text and re.search(r"[^\W_]", v.text.replace("*", "")), v
                seen.add("masked")
    assert seen == {"fullwidth", "scan_letter", "label_above", "bank_name", "short_cue", "trailing", "read_out",
                    "spaced", "masked", "sql_column"} | set(KEYED)


def test_labels_sit_right_before_their_values(docs):
    """A label of a form line, a posted list, a minute or a text typed by an older person stands
    right before its value, after its bank's name for an account; a column's header is the
    label of its own column."""
    for d in docs:
        if d.style == "fullwidth":
            continue
        for v in d.values:
            before = d.text[:v.char_start]
            if v.kind == "bank_account" and v.label != "bank_name":
                bank = next((b for b in sorted(blind22.BANKS, key=len, reverse=True) if before.endswith(f"{b} ")), "")
                before = before.removesuffix(f"{bank} ") if bank else before
            if v.label in ("label_punct", "label_space", "label_tight"):
                assert re.search(re.escape(v.label_text) + r"(\s*[:：\t☞-]?\s*|은|는|\.\.)$", before), (v, before[-30:])
            if v.label == "column":
                header, row = d.text.split("\n")[2], before.rsplit("\n", 1)[1]
                cells = [c.strip() for c in header.strip("|").split("|")]
                assert cells[row.count("|") - 1] == v.label_text, (v, header, row)


def test_dialect_talk_and_older_people_s_texts_are_there(docs):
    talk = [d.text for d in docs if d.style in ("dm", "transcript", "band", "voicemail")]
    for region, endings in blind22.DIALECT_ENDINGS.items():
        assert any(e in t for t in talk for e in endings), region
    for region, sayings in blind22.DIALECT_SAYINGS.items():
        heads = [s.split("{v}")[0] for s in sayings if s.split("{v}")[0].strip()]
        assert any(h in t for t in talk for h in heads), region
    elderly = [v for d in docs if d.style == "elderly" for v in d.values]
    assert any(v.label == "label_tight" for v in elderly)
    assert {"old_prefix", "spaced_digits", "hangul_numerals"} <= {v.writing for v in elderly}
