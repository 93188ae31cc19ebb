"""The thorough mode on the lines and mailboxes an organisation answers at, and the persons' beside
them. A counter's or a desk's line (접수 창구：043-..., 민원 창구, 프런트, 매표소), a contact card whose
formatted name names an organisation (FN:동백케이블 고객센터, FN equal to its ORG, a card with an
organisation and no name) and a shop's footer under its representative and business number (캡스
대리점 / 대표 전지원 / 사업자 ... / TEL 063-...) are the organisation's; a clerk named at the counter,
a person's card (FN:김민수, its work lines and mailbox included), a card line outside any card and a
staff member named in a footer stay values, and so does an account opened at a bank's counter. Each case compares the whole outcome."""
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

from thorough_checks import assert_exact_and_reversible, assert_thorough_outcome, found_thorough

COUNTERS = [
    ('접수 창구：043-241-9114',
     [],
     {'043-241-9114': 'company_number'}),
    ('민지: 서류는 어디로 내요?\n수진: 구청 가서 내면 돼요 (접수 창구 053-948-3114)',
     [],
     {'053-948-3114': 'company_number'}),
    ('신청서\n성명: 김민수\n접수 창구  064-282-9114',
     [],
     {'064-282-9114': 'company_number'}),
    ('민원 창구: 031-222-9114 (평일 9시~18시)',
     [],
     {'031-222-9114': 'company_number'}),
    ('호텔 프런트 02-3141-9100 으로 연락 주세요',
     [],
     {'02-3141-9100': 'company_number'}),
    ('접수 카운터 043-241-9114',
     [],
     {'043-241-9114': 'company_number'}),
    ('매표소 061-466-2200',
     [],
     {'061-466-2200': 'company_number'}),
]

COUNTERS_PERSONS = [
    ('접수 창구 담당 김민수 주무관 043-241-9123',
     [('phone', '043-241-9123', 'phone.landline', [])],
     {}),
    ('신청인 연락처: 043-241-7788\n접수 창구: 043-241-9114',
     [('phone', '043-241-7788', 'phone.landline', ['context.letter_distance'])],
     {'043-241-9114': 'company_number'}),
    ('창구 직원 김민수 010-2345-6789',
     [('phone', '010-2345-6789', 'phone.mobile_11', [])],
     {}),
    ('성명: 김민수\n자택: 043-241-7788',
     [('phone', '043-241-7788', 'phone.landline', ['context.extra_label'])],
     {}),
    ('은행 창구에서 만든 통장 국민 123456-01-234567 로 보내주세요',
     [('bank_account', '123456-01-234567', 'account.length', ['context.bank_name', 'context.extra_label', 'context.letter_distance', 'context.trailing_label'])],
     {}),
    ('계좌: 신한 110-482-339120 (창구 개설)',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.letter_distance'])],
     {}),
]

CARDS = [
    ('BEGIN:VCARD\nVERSION:3.0\nFN:동백케이블 고객센터\nORG:동백케이블 고객센터\nTEL;TYPE=WORK,VOICE:061-466-9114\nEMAIL;TYPE=WORK:cs.dongbaek@gmail.com\nEND:VCARD',
     [],
     {'061-466-9114': 'company_number', 'cs.dongbaek@gmail.com': 'company_number'}),
    ('BEGIN:VCARD\nVERSION:3.0\nFN:광산세무서\nTEL;TYPE=WORK:062-970-2200\nEMAIL:gwangsan@nts.go.kr\nEND:VCARD',
     [],
     {'062-970-2200': 'company_number', 'gwangsan@nts.go.kr': 'company_number'}),
    ('BEGIN:VCARD\r\nVERSION:4.0\r\nFN:국민은행 역삼동 영업점\r\nTEL;TYPE=work:02-567-1234\r\nEND:VCARD',
     [],
     {'02-567-1234': 'company_number'}),
    ('begin:vcard\nfn:해피폰 대리점\ntel;type=work:031-555-1234\ntel;type=cell:010-2233-4455\nitem1.EMAIL:happyphone.shop@naver.com\nend:vcard',
     [('phone', '010-2233-4455', 'phone.mobile_11', ['context.extra_label'])],
     {'031-555-1234': 'company_number', 'happyphone.shop@naver.com': 'company_number'}),
    ('BEGIN:VCARD\nVERSION:3.0\nN:;;;;\nORG:한빛스튜디오\nTEL;TYPE=WORK:02-555-7700\nEND:VCARD',
     [],
     {'02-555-7700': 'company_number'}),
    ('BEGIN:VCARD\nVERSION:3.0\nTEL;TYPE=WORK:051-740-7300\nEMAIL:booth.expo@gmail.com\nFN:세계박람회 안내 부스\nEND:VCARD',
     [],
     {'051-740-7300': 'company_number', 'booth.expo@gmail.com': 'company_number'}),
]

CARDS_PERSONS = [
    ('BEGIN:VCARD\nVERSION:3.0\nFN:김민수\nORG:동백케이블 고객센터\nTITLE:상담원\nTEL;TYPE=WORK,VOICE:061-466-9123\nTEL;TYPE=CELL:010-1234-5678\nEMAIL;TYPE=WORK:minsu.kim@dongbaek.co.kr\nEND:VCARD',
     [('phone', '061-466-9123', 'phone.landline', ['context.extra_label']), ('phone', '010-1234-5678', 'phone.mobile_11', ['context.extra_label']), ('email', 'minsu.kim@dongbaek.co.kr', 'email.structural', [])],
     {}),
    ('BEGIN:VCARD\nVERSION:3.0\nFN:이영희 과장\nORG:광산세무서\nTEL;TYPE=WORK:062-970-2231\nEMAIL;TYPE=WORK:yh.lee@nts.go.kr\nEND:VCARD',
     [('phone', '062-970-2231', 'phone.landline', ['context.extra_label']), ('email', 'yh.lee@nts.go.kr', 'email.structural', [])],
     {}),
    ('BEGIN:VCARD\nVERSION:3.0\nN:이;영희;;;\nFN:이영희\nTEL;TYPE=HOME:02-333-4567\nEMAIL;TYPE=HOME:younghee.lee@naver.com\nEND:VCARD',
     [('phone', '02-333-4567', 'phone.seoul', ['context.extra_label']), ('email', 'younghee.lee@naver.com', 'email.structural', [])],
     {}),
    ('BEGIN:VCARD\nFN:박지영\nORG:박지영\nTEL:02-333-4455\nEND:VCARD',
     [('phone', '02-333-4455', 'phone.seoul', ['context.extra_label'])],
     {}),
    ('BEGIN:VCARD\nFN:김민수\nTEL;TYPE=WORK:061-466-9123\nEND:VCARD\nBEGIN:VCARD\nFN:동백케이블 고객센터\nTEL;TYPE=WORK:061-466-9114\nEND:VCARD',
     [('phone', '061-466-9123', 'phone.landline', ['context.extra_label'])],
     {'061-466-9114': 'company_number'}),
    ('FN:광산세무서\nTEL:062-970-2200',
     [('phone', '062-970-2200', 'phone.landline', ['context.extra_label'])],
     {}),
    ('END:VCARD\nFN:광산세무서\nTEL:062-970-2200',
     [('phone', '062-970-2200', 'phone.landline', ['context.extra_label'])],
     {}),
]

FOOTERS = [
    ('[영수증]\n캡스 대리점\n대표 전지원\n사업자 345-01-12345\nTEL 063-464-7000',
     [('business_registration', '345-01-12345', 'business.10', ['context.letter_distance'])],
     {'063-464-7000': 'company_number'}),
    ('캡스 대리점\n대표 전지원\n사업자 345-01-1****\nTEL 063-464-7000',
     [('business_registration', '345-01-1****', 'business.10', ['context.letter_distance'])],
     {'063-464-7000': 'company_number'}),
    ('해피폰 대리점 / 대표 이민호 / 사업자 123-45-67890 / TEL 031-555-1234',
     [('business_registration', '123-45-67890', 'business.10', ['context.letter_distance'])],
     {'031-555-1234': 'company_number'}),
    ('캡스 대리점\n대표 전지원\n063-464-7000 FAX 063-464-7001',
     [],
     {'063-464-7000': 'company_number', 'X 063-464-7001': 'look_alike'}),
]

FOOTERS_PERSONS = [
    ('해피폰 대리점\n담당 이민호 과장\n사업자 123-45-67890\nTEL 031-555-1234',
     [('business_registration', '123-45-67890', 'business.10', ['context.letter_distance']), ('phone', '031-555-1234', 'phone.landline', ['context.extra_label'])],
     {}),
    ('대표 전지원\nTEL 063-464-7000',
     [('phone', '063-464-7000', 'phone.landline', ['context.extra_label'])],
     {}),
    ('고객: 김민지\n연락처: 02-333-4567\n사업자 345-01-12345',
     [('phone', '02-333-4567', 'phone.seoul', ['context.letter_distance']), ('business_registration', '345-01-12345', 'business.10', ['context.letter_distance'])],
     {}),
]


DOCUMENTS = COUNTERS + COUNTERS_PERSONS + CARDS + CARDS_PERSONS + FOOTERS + FOOTERS_PERSONS


@pytest.mark.parametrize("text,expected,vetoed", DOCUMENTS)
def test_organisations_counters_cards_and_footers_and_the_persons_beside_them(text, expected, vetoed):
    assert_thorough_outcome(text, expected, vetoed)


def test_a_persons_card_keeps_its_values_beside_an_organisations_card():
    """Each card is read on its own: the person's card before or after the organisation's keeps its
    work line, mobile and mailbox, whatever the other card holds."""
    person = CARDS_PERSONS[0][0]
    organisation = CARDS[0][0]
    for text in (person + "\n" + organisation, organisation + "\n" + person):
        found = [(kind, value) for kind, value, _, _ in found_thorough(text)]
        assert found == [(kind, value) for kind, value, _, _ in CARDS_PERSONS[0][1]]


CARD_PIECES = ["BEGIN:VCARD", "END:VCARD", "begin:vcard", "\n", "\r\n", "FN:", "FN;CHARSET=UTF-8:",
               "ORG:", "TEL;TYPE=WORK:", "TEL:", "item1.EMAIL:", "EMAIL;TYPE=WORK:", ";", ":", ".",
               "동백케이블 고객센터", "광산세무서", "김민수", "과장", " ", "061-466-9114", "010-1234-5678",
               "cs@dongbaek.kr", "접수 창구", "대리점", "대표 전지원", "사업자 345-01-12345", "😀", "\x00"]


@settings(max_examples=300, deadline=None, suppress_health_check=[HealthCheck.too_slow])
@given(st.lists(st.one_of(st.sampled_from(CARD_PIECES), st.text(max_size=4)), max_size=16).map("".join))
def test_any_card_or_footer_is_sliced_exactly_and_masks_reversibly(text):
    assert_exact_and_reversible(text)
