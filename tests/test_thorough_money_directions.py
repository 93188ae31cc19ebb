"""The thorough mode on accounts by which way their money goes. A record's org_acct and virtual_acct
keys, a virtual account's label and a club speaking of its dues' 결제 계좌 (no writer's 제 계좌) are the
organisation's. Money paid out to the person (환급금, 환전대금, 지원금, 보험금, 지급받을), drawn from
them (카드대금 결제 계좌, 자동이체) or with the person named before the label (고객, 본인, 납부자) goes
into the person's own account, whoever speaks or heads the paper; so do dues under an officer, a
holder, the writer's own account, a person speaking, or with no one collecting named.
Each case compares the whole outcome."""
import pytest
from hypothesis import HealthCheck, given, settings
from hypothesis import strategies as st

from thorough_checks import assert_exact_and_reversible, assert_masks_keep_vetoed, assert_thorough_outcome

PAY_INS = [
    ('{"order_id": "A1023", "virtual_acct": "56211234567890", "bank": "국민"}',
     [],
     {'56211234567890': 'company_number'}),
    ('ts=2026-03-02 order=A1023 virtual_acct=56211234567890 status=issued',
     [],
     {'2026-03-02': 'look_alike', '56211234567890': 'company_number'}),
    ('{"event": "registration", "org_acct": "110-482-339120", "amount": 30000}',
     [],
     {'110-482-339120': 'company_number'}),
    ('가상계좌 국민 562112-34-567890 (입금기한 3/5)',
     [],
     {'562112-34-567890': 'company_number'}),
    ('새벽FC: 회비 결제 계좌 신한 110-482-339120 으로 안내드려요',
     [],
     {'110-482-339120': 'company_number'}),
]

PAID_OUT = [
    ('[공지] 환급 안내\n- 환급금 입금 계좌: 국민 123456-01-234567',
     [('bank_account', '123456-01-234567', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('상담원: 고객 환전대금 입금 계좌: K뱅크 294-083-461123 으로 확인됩니다',
     [('bank_account', '294-083-461123', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('상담원: 환전대금 입금 계좌 기업은행 226 334077 26 281 맞으시죠?',
     [('bank_account', '226 334077 26 281', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('센터: 지원금 입금 계좌 K뱅크 100-123-456789 확인 부탁드립니다',
     [('bank_account', '100-123-456789', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('하나손해보험 안내\n보험금 입금 계좌: 신한 110-482-339120',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('[공지] 카드 이용 안내\n- 카드대금 결제 계좌: 국민 123456-01-234567',
     [('bank_account', '123456-01-234567', 'account.length', ['context.bank_name', 'context.letter_distance'])],
     {}),
    ('[공지] 회비 자동이체 안내\n- 자동이체 계좌: 신한 110-482-339120',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('[공지] 3월 정기모임 안내\n- 회비: 2만원\n- 납부 계좌: 농협 302-1234-5678-91 (총무 김영희)',
     [('bank_account', '302-1234-5678-91', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('새벽FC 가입 신청서\n성명: 김민수\n환불 계좌: 국민 123456-01-234567',
     [('bank_account', '123456-01-234567', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('민지: [공지] 회비 납부 계좌 농협 302-1234-5678-91',
     [('bank_account', '302-1234-5678-91', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('회비 통장: 카카오뱅크 3333-01-2345678',
     [('bank_account', '3333-01-2345678', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('{"customer": "김민수", "refund_acct": "110-482-339120", "org_acct": "302-1234-5678-91"}',
     [('bank_account', '110-482-339120', 'account.length', ['context.extra_label'])],
     {'302-1234-5678-91': 'company_number'}),
    ('고객센터 안내\n본인 입금 계좌: 신한 110-482-339120',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('[공지] 후원금 지급 안내\n지급받을 계좌: 우리 1002-123-456789',
     [('bank_account', '1002-123-456789', 'account.length', ['context.bank_name', 'context.letter_distance'])],
     {}),
    ('회비 자동납부 신청서\n납부자 계좌: 신한 110-482-339120',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.letter_distance'])],
     {}),
    ('[공지] 회비 안내\n회비는 제 계좌로 부탁드려요 납부 계좌 신한 110-482-339120',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.extra_label'])],
     {}),
    ('[공지] 2월 회비 안내\n회비 납부 계좌: 신한 110-482-339120 (예금주 김하늘)',
     [('bank_account', '110-482-339120', 'account.length', ['context.bank_name', 'context.extra_label', 'context.trailing_label'])],
     {}),
]


DOCUMENTS = PAY_INS + PAID_OUT


@pytest.mark.parametrize("text,expected,vetoed", DOCUMENTS)
def test_accounts_paid_in_to_organisations_and_paid_out_to_persons(text, expected, vetoed):
    assert_thorough_outcome(text, expected, vetoed)


def test_both_directions_in_one_notice_keep_the_persons_account():
    """A notice giving the club's dues account and asking for the member's refund account: masked
    together, the member's account is hidden and the club's stays as written."""
    paid_in, paid_out = PAY_INS[0], PAID_OUT[0]
    assert_masks_keep_vetoed([paid_in], [(paid_out[0], paid_out[1])])


QUALIFIER_PIECES = ["[공지] ", "안내\n", "신청서\n", "- ", "회비 ", "납부 ", "결제 ", "계좌", "통장", ": ",
                    "고객", "본인", "환전대금 ", "지원금 ", "카드대금 ", "자동이체 ", "입금 ", "제 ", "총무 ",
                    "새벽FC", "상담원: ", "신한 ", "110-482-339120", "virtual_acct=", "org_acct\":\"",
                    "\n", " ", "😀", "\x00"]


@settings(max_examples=300, deadline=None, suppress_health_check=[HealthCheck.too_slow])
@given(st.lists(st.one_of(st.sampled_from(QUALIFIER_PIECES), st.text(max_size=4)), max_size=14).map("".join))
def test_any_pay_in_or_pay_out_label_is_sliced_exactly_and_masks_reversibly(text):
    assert_exact_and_reversible(text)
