"""The thorough mode on forms that compare people: a row's label first, then one cell per person,
empty cells, dashes and 해당 없음 between them. Drawn with box characters (│, ┃, ║, the full-width
｜) the form is read as a pipe table is: the row's label heads every cell of its row, and a
header drawn over the rows names their columns. Each group compares the whole outcome under
Config.thorough() and Config(); the properties say that any number of cells, empty or not, keep
their row's label, and that box characters anywhere leave spans exact and masks reversible."""
import os

import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

import norvane
from norvane import Config
from thorough_checks import assert_exact_and_reversible, found_thorough, vetoed_thorough

LD, EL, ROW, COLUMN = ("context.letter_distance", "context.extra_label", "context.row_label",
                       "context.column_header")
KOREAN_DATE, SEPARATED = "birth.korean_date", "birth.separated_date"


def value(kind, text, rule, *extensions):
    return (kind, text, rule, list(extensions))


def default_found(text):
    return [(f.entity, f.text(text)) for f in norvane.detect(text, Config()).findings]


# The form, what thorough finds in it, and what Config() finds.
DRAWN_ROWS = [
    # The label's own walk reaches the first cell; the row's label the cells after it, past a
    # dash, an empty cell or 해당 없음.
    ("생년월일 │ 1946년 12월 23일 │ 1953년 4월 5일 │ 1950.07.11",
     [value("birth_date", "1946년 12월 23일", KOREAN_DATE, KOREAN_DATE, LD, ROW),
      value("birth_date", "1953년 4월 5일", KOREAN_DATE, KOREAN_DATE, ROW),
      value("birth_date", "1950.07.11", "birth.yyyymmdd", ROW)], []),
    ("생일 │ - │ 1986.8.11 │ 690218",
     [value("birth_date", "1986.8.11", SEPARATED, SEPARATED, LD),
      value("birth_date", "690218", "birth.yymmdd", ROW)], []),
    ("PASSPORT │ M960L7001 │ R11938400 │ 해당 없음",
     [value("passport", "M960L7001", "passport.current", "passport.current", EL),
      value("passport", "R11938400", "passport.shape", ROW)], []),
    ("║ 주민번호 ║ 610203-1234567 ║ 해당 없음 ║ 640709-2234567 ║",
     [value("resident", "610203-1234567", "resident.recent", "resident.recent", LD),
      value("resident", "640709-2234567", "resident.korean_13", ROW)],
     [("resident", "610203-1234567"), ("resident", "640709-2234567")]),
    ("운전면허 │ 11-92-123456-71 │ - │ 12-05-654321-90",
     [value("driver_license", "11-92-123456-71", "license.12", LD),
      value("driver_license", "12-05-654321-90", "license.12", ROW)],
     [("driver_license", "11-92-123456-71")]),
    # The full-width bar typed for a cell's side.
    ("DOB ｜ 1946-12-23 ｜ 1953-04-05 ｜ 1950-07-11",
     [value("birth_date", "1946-12-23", "birth.yyyymmdd", EL),
      value("birth_date", "1953-04-05", "birth.yyyymmdd", ROW),
      value("birth_date", "1950-07-11", "birth.yyyymmdd", ROW)], []),
    # A whole form with its frame, a header of roles over the rows.
    ("┌────────┬──────────────┬──────────────┐\n"
     "│ 구분     │ 신청인        │ 배우자        │\n"
     "├────────┼──────────────┼──────────────┤\n"
     "│ 생년월일 │ 1946.12.23   │ 1943.05.02   │\n"
     "│ 연락처   │ 010-2231-4456 │ 없음         │\n"
     "│ 여권번호 │ M12345678    │ M87654321    │\n"
     "└────────┴──────────────┴──────────────┘",
     [value("birth_date", "1946.12.23", "birth.yyyymmdd", LD, ROW),
      value("birth_date", "1943.05.02", "birth.yyyymmdd", ROW),
      value("phone", "010-2231-4456", "phone.mobile_11", LD),
      value("passport", "M12345678", "passport.shape", LD),
      value("passport", "M87654321", "passport.shape", ROW)],
     [("phone", "010-2231-4456"), ("passport", "M12345678")]),
    # A header drawn over the rows names each row's cells, the second row's too.
    ("│ 이름 │ 생년월일 │ 연락처 │\n│ 김철수 │ 1972.3.8 │ 010-2234-5567 │\n"
     "│ 이영희 │ 1975.10.21 │ 010-3321-4456 │",
     [value("birth_date", "1972.3.8", SEPARATED, SEPARATED, COLUMN),
      value("phone", "010-2234-5567", "phone.mobile_11", COLUMN),
      value("birth_date", "1975.10.21", "birth.yyyymmdd", COLUMN),
      value("phone", "010-3321-4456", "phone.mobile_11", COLUMN)],
     [("phone", "010-2234-5567"), ("phone", "010-3321-4456")]),
    # A row of dates that no birth label heads stays unread, as a header of other dates does.
    ("가입일 │ 2020.1.2 │ 2021.3.4 │ 2022.5.6", [], []),
    ("│ 성명 │ 김영자 │ 박철수 │\n│ 예약일 │ 2024.5.6 │ 2024.7.8 │", [], []),
]


# The same rows in pipes, tabs and commas: the label reaches as far in each.
def test_a_rows_label_reaches_as_far_whatever_parts_its_cells():
    cells = ["1946년 12월 23일", "", "-", "1953.4.5", "해당 없음", "690218"]
    dates = ["1946년 12월 23일", "1953.4.5", "690218"]
    for bar in (" │ ", " ┃ ", " ║ ", " ｜ ", " | ", "\t"):
        text = bar.join(["생년월일", *cells])
        assert [f[1] for f in found_thorough(text)] == dates, repr(text)


# A row's label, then cells of dates, dashes, empty cells and 해당 없음 in any number and order.
CELL_FILLERS = ["", "-", "해당 없음", "없음", "N/A"]
BIRTH_DATES = ["1946.12.23", "1953년 4월 5일", "690218", "1979.1.2", "1950-07-11", "2001. 3. 15"]
BARS = ["│", "┃", "║", "｜", "|"]
row_cells = st.lists(st.one_of(st.sampled_from(CELL_FILLERS), st.sampled_from(BIRTH_DATES)),
                     min_size=1, max_size=8)


@settings(max_examples=int(os.environ.get("NORVANE_ROW_EXAMPLES", "150")), deadline=None,
          suppress_health_check=[HealthCheck.too_slow])
@given(st.sampled_from(["생년월일", "생일", "DOB"]), row_cells, st.sampled_from(BARS),
       st.booleans())
def test_every_date_cell_of_a_birth_row_is_found(label, cells, bar, framed):
    text = f" {bar} ".join([label, *cells])
    if framed:
        text = f"{bar} {text} {bar}"
    expected = [c for c in cells if c in BIRTH_DATES]
    found = [f for f in found_thorough(text) if f[0] == "birth_date"]
    assert [f[1] for f in found] == expected
    assert_exact_and_reversible(text)


# Hostile forms: box characters of the whole block, bars and the characters the row and column
# readers look at, in any order, at the text's ends too.
BOX_PIECES = ["│", "┃", "║", "｜", "─", "┼", "┌", "┐", "└", "┘", "├", "┤", "═", "╬", "╎", "|", ",", "\t",
              "\n", " ", "  ", '"', "생년월일", "연락처", "1946.12.23", "010-1234-5678", "M12345678",
              "-", "해당 없음", "가", "1", "→", "…"]
hostile_forms = st.lists(st.sampled_from(BOX_PIECES), max_size=30).map("".join)


@settings(max_examples=300, deadline=None, suppress_health_check=[HealthCheck.too_slow])
@given(hostile_forms)
def test_box_characters_anywhere_keep_spans_exact_and_masks_reversible(text):
    assert_exact_and_reversible(text)


# Spaced groups before a number that ends the row: an account or a phone in three groups, then a
# lot's or a room's number, an amount or a count. The row, what thorough finds, what Config() finds.
SPACED_BEFORE_A_NUMBER = [
    ("3. 2024.05.02 김민지 받는 계좌 110 234 567890 223-34번지",
     [value("bank_account", "110 234 567890", "account.length", EL)], []),
    ("12. 05/03 박지훈 받는 계좌 신한 1002 345 678901 35000",
     [value("bank_account", "1002 345 678901", "account.length", "context.bank_name", EL)], []),
    ("- 환불 계좌: 123 45 678901 2건 350,000원",
     [value("bank_account", "123 45 678901", "account.length", EL)], []),
    ("1) 홍길동 H.P 02 334 5678 301호", [value("phone", "02 334 5678", "phone.seoul", EL)],
     [("business_registration", "334 5678 301")]),
    ("박정수 / 주소 충남 서산시 / H.P 031 334 5678 223번지",
     [value("phone", "031 334 5678", "phone.landline", EL)],
     [("business_registration", "334 5678 223")]),
    ("김영희\tH.P 010 3345 7789\t223-34번지",
     [value("phone", "010 3345 7789", "phone.mobile_11", EL)], []),
    # An account in four spaced groups keeps its short last group.
    ("ㅇㅋ 환불계좌 056 4291 4177 87", [value("bank_account", "056 4291 4177 87", "account.length", EL)], []),
    ("입금계좌 수협 0940 5397 9133 1 2026.07.20 지급",
     [value("bank_account", "0940 5397 9133 1", "account.length", "context.bank_name", EL)], []),
]


# A drawn row's label heads every cell; spaced groups end before the row's last number.
@pytest.mark.parametrize("rows", [DRAWN_ROWS, SPACED_BEFORE_A_NUMBER], ids=["drawn_rows", "spaced_groups"])
def test_rows_whole_outcome(rows):
    outcomes = [(found_thorough(t), default_found(t)) for t, _, _ in rows]
    assert outcomes == [(expected, default) for _, expected, default in rows]
    for text, _, _ in rows:
        assert_exact_and_reversible(text)


def test_the_thorough_separator_pass_ends_three_whole_spaced_groups_before_a_rows_number():
    # Thorough text, then the default's: three spaced groups of a whole value's shape end before
    # a number of four digits or more, or one with its own mark; a group of three digits at most
    # may be a longer value's last and still joins. A count or an address's number ends its field
    # after any number.
    cases = [
        ("110 234 567890 223-34번지", "110234567890 22334번지", "11023456789022334번지"),
        ("1002 345 678901 35000", "1002345678901 35000", "100234567890135000"),
        ("02 334 5678 301호", "023345678 301호", "023345678301호"),
        ("110 234 567890 1203-1호", "110234567890 12031호", "11023456789012031호"),
        # A count's word is a word of its own: 3개월 is no count of 개.
        ("110 234 567890 2건", "110234567890 2건", "1102345678902건"),
        ("110 234 567890 3개월", "1102345678903개월", "1102345678903개월"),
        ("789 913 325839 7", "7899133258397", "7899133258397"),
        ("056 4291 4177 87", "0564291417787", "0564291417787"),
        ("010 3345 7789 12", "0103345778912", "0103345778912"),
        # Four groups before the number, or a group joined by a mark: not three whole spaced ones.
        ("79 1234 5678 9 35000", "7912345678935000", "7912345678935000"),
        ("110-234 567890 35000", "11023456789035000", "11023456789035000"),
    ]
    assert [(text, norvane.normalize(text, Config.thorough()).text, norvane.normalize(text, Config()).text)
            for text, _, _ in cases] == cases


# A person's ledger row: a name heading it as a field of its own, a sole trader's registration, a
# landline under a bare telephone cue. The line is the person's; a shop's or an office's name or
# an office's word on the value leaves it the business's. The row, thorough's findings, its
# vetoed numbers.
BUSINESS = value("business_registration", "104-04-57064", "business.10", LD)
PERSONS_LEDGER_ROWS = [
    ("손가은  사업자 104-04-57064  신한 110-234-567890  tel 041-671-9989  665.0kg",
     [BUSINESS, value("bank_account", "110-234-567890", "account.length", "context.bank_name"),
      value("phone", "041-671-9989", "phone.landline", EL)], {}),
    ("손가은\t사업자 104-04-57064\ttel 041-671-9989\t665.0kg",
     [BUSINESS, value("phone", "041-671-9989", "phone.landline", EL)], {}),
    ("박소연 / 사업자 104-04-57064 / 전화 041-671-9989",
     [BUSINESS, value("phone", "041-671-9989", "phone.landline", LD)], {}),
    ("한빛상회  사업자 104-04-57064  tel 041-671-9989", [BUSINESS], {"041-671-9989": "company_number"}),
    ("이마트  사업자 104-04-57064  tel 041-671-9989", [BUSINESS], {"041-671-9989": "company_number"}),
    ("박서준  사업자 104-04-57064  사무실 041-671-9989", [BUSINESS], {"041-671-9989": "company_number"}),
]


def test_a_landline_in_a_persons_ledger_row_is_theirs_whole_outcome():
    outcomes = [(found_thorough(t), vetoed_thorough(t)) for t, _, _ in PERSONS_LEDGER_ROWS]
    assert outcomes == [(expected, vetoed) for _, expected, vetoed in PERSONS_LEDGER_ROWS]


# A CSV row's header names its column across empty fields and quoted fields holding commas, for
# every kind a label decides (an e-mail needs none).
COLUMN_VALUES = [("생년월일", "2012.12.27", "birth_date"), ("여권번호", "M12345678", "passport"),
                 ("면허번호", "11-92-123456-71", "driver_license"), ("계좌번호", "110-234-567890", "bank_account"),
                 ("주민번호", "800102-1234567", "resident"),
                 ("사업자번호", "450-02-30299", "business_registration"), ("생일", "690218", "birth_date")]


@pytest.mark.parametrize("header,cell,kind", COLUMN_VALUES)
def test_a_csv_header_reaches_its_column_across_empty_and_quoted_fields(header, cell, kind):
    for first, second in [("", ""), ('"서울, 강남"', ""), ('"a,b,c"', '"x, y"'), ("", '""')]:
        text = f"번호,이름,메모,비고,{header},차량\n2,박예은,{first},{second},{cell},T65"
        assert [(f[0], f[1], COLUMN in f[3]) for f in found_thorough(text)] == [(kind, cell, True)], text
