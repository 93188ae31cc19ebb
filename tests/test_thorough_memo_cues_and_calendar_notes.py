"""The thorough mode on how staff and families jot values down: 운면, the short form of 운전면허, in
memo and ledger lines; a birthday's calendar noted after a bare date (971103 (음력)), though not on a
memorial rite's or an event's day; values masked but for a month's or a day's tens (1975.1*.**) and
international mobiles masked but for their 1; a landline read out with 다시 for its dashes; and a
scan's letters after an arrow, a full-width colon, a bank's name or in a slashed date. Each group
compares the whole outcome."""
import pytest

from thorough_checks import assert_exact_and_reversible, found_thorough

LABEL = "context.extra_label"
TRAILING = "context.trailing_label"
DISTANCE = "context.letter_distance"


def licence(number, *extensions):
    return ("driver_license", number, "license.12", list(extensions))


def phone(number, rule="phone.mobile_11", *extensions):
    return ("phone", number, rule, list(extensions))


def birth(date, rule, *extensions):
    return ("birth_date", date, rule, list(extensions))


def masked_birth(date, *extensions):
    return birth(date, "birth.masked", "birth.masked", *extensions)


SHORT_LICENCE_LABELS = [
    # A memo line, a numbered roster, a ledger row with bars, a chat answer, a glued label.
    ("홍길동 님 - 010-2345-6789, 운면 13-99-387630-85, 주소 서울 마포구",
     [phone("010-2345-6789"), licence("13-99-387630-85", LABEL)]),
    ("3. 김영희 / 운면 12-96-70****-57 / 2종보통\n박철수 기사님 운면 18 87 164078 10 확인함",
     [licence("12-96-70****-57", LABEL), licence("18 87 164078 10", LABEL)]),
    ("이순자ㅣ운면 충북 29-651247-01ㅣ갱신 요망",
     [("driver_license", "29-651247-01", "license.region", ["license.region", LABEL])]),
    ("운면번호 21-15-998877-31 (정지이력 없음)\n정비 기록 운면12-19-556677-44 대리기사",
     [licence("21-15-998877-31", LABEL, "context.compound_label"),
      licence("12-19-556677-44", LABEL)]),
    # Set off by a full-width colon or an arrow, on the next line, as a column's header.
    ("운면：13-99-387630-85\n운면▷ 22-07-114433-19",
     [licence("13-99-387630-85", LABEL), licence("22-07-114433-19", LABEL)]),
    ("운면\n13-99-387630-85", [licence("13-99-387630-85", "context.label_line")]),
    ("No | 성명 | 운면 | 비고\n1 | 김하늘 | 11-21-004512-33 | 1종보통",
     [licence("11-21-004512-33", "context.column_header")]),
    # A word that holds the syllables names nothing.
    ("행운면 사리 5봉 12,000원", []),
]



CALENDAR_NOTES = [
    # After a name, in a roster's row, a ledger's cells, a chat: the note makes the date a birth.
    ("홍길동 20171021 (양력)\n박순자 할머니 971103 (음력)",
     [birth("20171021", "birth.yyyymmdd", TRAILING), birth("971103", "birth.yymmdd", TRAILING)]),
    ("2) 김민지 18년 5월 5일 (양력) 010-3344-5566",
     [birth("18년 5월 5일", "birth.korean_date", "birth.korean_date", TRAILING),
      phone("010-3344-5566")]),
    ("이영수ㅣ1980-03-17 (음력)ㅣ서울 강북구\n최지은 / 93.12.21 (양력) / 여",
     [birth("1980-03-17", "birth.yyyymmdd", TRAILING), birth("93.12.21", "birth.yymmdd", TRAILING)]),
    ("회원 김옥자 1948.07.15(음) 010-2222-3333\n정민호 1985.4.3 양력, 010-7777-8888",
     [birth("1948.07.15", "birth.yyyymmdd", TRAILING), phone("010-2222-3333"),
      birth("1985.4.3", "birth.separated_date", "birth.separated_date", TRAILING),
      phone("010-7777-8888")]),
    ("↳ 저희 아버지 53.04.11 음력입니다\n우리손자 20200513(양력)생일이에요",
     [birth("53.04.11", "birth.yymmdd", TRAILING), birth("20200513", "birth.yyyymmdd", TRAILING)]),
]
# A memorial rite's, an event's or a holiday's day noted in the same way, a note giving the same day
# in the other calendar; 양 and 음 outside brackets (a surname, a pause).
NOT_BIRTHS = [
    "할아버지 기일 1999.03.17 (음력) 잊지 말 것\n제사 2024.10.05 (음력) 큰집에서",
    "할머니 제사 2025년 3월 2일(음력) 잊지마세요\n행사일 2025.05.05 (양력) 어린이날 행사",
    "설날 2025.01.29 (음력 1월 1일) 휴무\n시제 2025.11.02 (음력 10월 2일) 선산에서",
    "기제사: 2025.04.11 (음력 3월 14일)",
    "2024.03.01 음 그날 비왔었나\n회의록 2025.02.14 양 팀장 참석",
]



PARTLY_MASKED = [
    ("생년월일 1975.1*.**\n생년월일 1975년 1*월 **일",
     [masked_birth("1975.1*.**", DISTANCE), masked_birth("1975년 1*월 **일", DISTANCE)]),
    ("출생일 20110*** (음력)\n저희 어머니는 1950-0*-** 생이에요",
     [masked_birth("20110***", DISTANCE, TRAILING), masked_birth("1950-0*-**", TRAILING)]),
    ("연락처 +82-1*-****-**16",
     [phone("82-1*-****-**16", "phone.international", "phone.international", DISTANCE)]),
    ("번호 바뀌었어요 +82-1*-****-**49",
     [phone("82-1*-****-**49", "phone.international", "phone.international")]),
    # Other days masked so stay: a join's, an order's, an expiry's.
    ("가입일 2024.1*.** 최근 로그인\n주문일 2025.1*.** 배송완료\n유효기간 2027.0*.** 까지", []),
]



SPOKEN_DASHES = [
    ("집전화는공사이 다시 구일공오 다시 구사일칠 맞습니다",
     [phone("공사이 다시 구일공오 다시 구사일칠", "phone.landline", LABEL)]),
    ("전화번호공이다시삼사오다시육칠팔구요",
     [phone("공이다시삼사오다시육칠팔구", "phone.seoul", DISTANCE)]),
    ("할머니폰은공일공다시오오오오다시일이삼사", [phone("공일공다시오오오오다시일이삼사")]),
    ("핸드폰 공일공 대시 구팔칠육 대시 오사삼이 입니다",
     [phone("공일공 대시 구팔칠육 대시 오사삼이", "phone.mobile_11", DISTANCE)]),
    # 다시 as "again" between words that are no groups.
    ("공일공 다시 일이 생기면 알려드릴게요\n이십 다시 삼십 번 반복하세요", []),
]



SCANNED_AFTER_MARKS = [
    ("결제카드 ▷ 9446480S23339742\n카드번호：9446-48OS-2333-9742",
     [("credit_card", "9446480S23339742", "card.luhn", [LABEL]),
      ("credit_card", "9446-48OS-2333-9742", "card.luhn", [DISTANCE])]),
    ("생일 ▷ 1997/0S/25\n생년월일(양력) ▷ 1972년 12월 2O일",
     [birth("1997/0S/25", "birth.separated_date", "birth.separated_date", DISTANCE),
      birth("1972년 12월 2O일", "birth.korean_date", "birth.korean_date", DISTANCE,
            "context.compound_label")]),
    ("지급받을 계좌：카뱅 90076S1653458\n지원금 입금 계좌: K뱅크 8080432060S6",
     [("bank_account", "90076S1653458", "account.length", ["context.bank_name", DISTANCE]),
      ("bank_account", "8080432060S6", "account.length", ["context.bank_name", LABEL])]),
    ("환불계좌 : NH농협 1234S6789O12", [("bank_account", "1234S6789O12", "account.length",
                                        ["context.bank_name", LABEL])]),
    # Codes keep their letters after the same marks.
    ("상품코드 ▷ 8806S12345678\n주문번호 ▷ 2024O1S5678\n품번 ▷ S8O-1234 / 수량 2\n"
     "모델명：Galaxy S23 Ultra", []),
]


GROUPS = {
    "short licence label": SHORT_LICENCE_LABELS,
    "calendar note": CALENDAR_NOTES + [(t, []) for t in NOT_BIRTHS],
    "masked but for a tens digit": PARTLY_MASKED,
    "spoken dash": SPOKEN_DASHES,
    "scanned letters after marks": SCANNED_AFTER_MARKS,
}


@pytest.mark.parametrize("text, expected", [
    pytest.param(text, expected, id=f"{group} {k}")
    for group, cases in GROUPS.items() for k, (text, expected) in enumerate(cases)])
def test_whole_outcome(text, expected):
    assert found_thorough(text) == expected
    assert_exact_and_reversible(text)
