"""The twenty-second blind part (`blind22`): labelled Korean documents in genres no other part
writes, made apart from the detection rules and from the other parts, never to be tuned on.

    docs = labelled_blind22.generate(1500, seed=1)

Genres (73): dried persimmons, tangerines, honey and deer antler sold direct, seaweed-farm crews,
abalone farms, oyster shucking, shiitake logs, fermented-sauce classes, a tofu round, fishing-net
and outboard-engine repair, farm-road paving consents, irrigation water fees, cattle insemination
visits, charcoal-kiln saunas, shamans' rites, singing classes, harmonica clubs, poetry recitals,
campaign workers' pay, water-tank cleaning, sofa repair, knife grinders, busking permits, books
delivered home, school-library helpers, host families, dog blood donors, wasp nests, snow
clearing, heatwave shelters, stamp, bonsai and orchid clubs, traditional liquor and tea classes,
pension lump sums for foreign workers, parental-leave benefit, village loudspeaker requests,
seniors' hall heating, ice-fishing festivals, bungee jumps, shooting ranges, trampoline parks,
darts leagues, park golf, lifeguard courses, tile grout, military academy applications, tuition
instalments, army comrades' associations, patriots' descendants, church mission trips and
bazaars, sutra copying, prenatal classes, blog review groups, sneaker raffles, plant sharing,
photocard trades, game-account trades, vending-machine rounds, dairy-drink door sellers, kids'
cooking classes, safety-experience centres, growth clinics, abandoned cars, illegal dumping
rewards, street-light repairs, licence aptitude renewals, stationery tabs and comic cafés;
written as forms, scans, full-width and bilingual forms, YAML, XML, SQL inserts, Markdown tables,
pipe-delimited records, community-band posts, direct messages, call transcripts, voice-mail
transcripts, e-mails, texts, posted lists, receipts, ledgers, sticky notes, minutes and older
people's texts, some in regional speech.

Every value is something a careful reader would call a person's: a bare number with no label
that no reader could tell from a look-alike is never one. Look-alikes are the numbers that stand
beside such values in these genres: organisations' lines, accounts and corporate registration
numbers, barcodes, card expiry dates, parcel lot numbers, extensions, pet registration numbers,
order, contract, policy and receipt numbers, dates of events, amounts, and the like.
"""

from __future__ import annotations

import random

import corpus
import labelled
from page_writer import (UNTOUCHED, Field, Genre, LookAlike, Page, Sayings, clock, documents, draw, full_width,
                         in_town, joined, look_alike_fields, nums, one_by_one, only, registration, scanned,
                         speaks_for_itself, topic, written, yymmdd)
from page_writer import row_look_alike as shared_row_look_alike

PART = "blind22"
KINDS = labelled.KINDS
HANGUL_DIGITS = "공일이삼사오육칠팔구"

# --------------------------------------------------------------------------- people

ROMAN_FIRST = ("seoah hajun yuna eunwoo sarang minseo jaeyoon dahee geonwoo nayeon sunja youngho "
               "kyunghee chulsoo mira bomi taeyang").split()
ROMAN_LAST = "kim lee park choi jung kang cho yoon jang lim han oh seo shin kwon hwang ahn song yoo bae".split()
HOME_MAIL = ("naver.com", "gmail.com", "daum.net", "hanmail.net", "nate.com", "kakao.com", "outlook.com",
             "icloud.com", "hotmail.co.kr")
JOB_MAIL = ("korail.kr", "suhyup.co.kr", "knu.ac.kr", "busan.go.kr", "hyundai.com", "cj.net", "lginnotek.com")

# A bank, and the digit groups of a person's account there.
BANKS = {
    "농협은행": (3, 4, 4, 2), "단위농협": (6, 2, 6), "국민": (6, 2, 6), "신한은행": (3, 3, 6), "우리": (4, 3, 6),
    "하나은행": (3, 6, 5), "IBK": (3, 6, 2, 3), "수협은행": (3, 2, 6), "MG새마을금고": (4, 2, 7), "신협": (6, 2, 6),
    "우체국": (6, 2, 6), "카카오뱅크": (4, 2, 7), "토스뱅크": (4, 4, 4), "케이뱅크": (3, 3, 6), "부산은행": (3, 4, 4, 2),
    "대구은행": (3, 2, 6, 1), "전북은행": (3, 2, 7), "제주은행": (3, 2, 6),
}
LICENCE_PLACES = ("서울", "부산", "경기남부", "경기북부", "강원", "충북", "충남", "전북", "전남", "경북", "경남", "제주",
                  "대구", "인천", "광주", "대전", "울산")


def person_name(r: random.Random) -> str:
    return r.choice(corpus.SURNAMES[:40]) + r.choice(corpus.GIVEN)


def veiled(name: str) -> str:
    """A name as a list posted for all shows it: the second syllable replaced by *."""
    return name[0] + "*" + name[2:]


# --------------------------------------------------------------------------- values


def resident(r: random.Random, child: bool) -> labelled.Written:
    if child and r.random() < 0.5:
        # Issued since October 2020: no check digit.
        y = r.randrange(2020, 2025)
        m = r.randrange(10, 13) if y == 2020 else r.randrange(1, 13)
        front = yymmdd(y, m, r.randrange(1, corpus.days_in(y, m) + 1))
        body = [int(c) for c in front + r.choice("34") + nums(r, 5)]
        wrong = (corpus.resident_check(body, False) + r.randrange(1, 10)) % 10
        return written("resident", f"{front}-{joined(body[6:])}{wrong}", "post2020")
    s = registration(r, 2005, 2019, False) if child else registration(r, 1932, 2004, False)
    return draw(r, "resident", {
        "hyphen": (7, f"{s[:6]}-{s[6:]}"), "plain": (2, s), "space": (0.8, f"{s[:6]} {s[6:]}"),
        "space_hyphen": (0.4, f"{s[:6]} - {s[6:]}"), "masked_back": (1.1, f"{s[:6]}-{s[6]}******"),
        "masked_star": (0.3, f"{s[:6]}-*******"),
    })


def foreigner(r: random.Random) -> labelled.Written:
    s = registration(r, 1958, 2006, True)
    return draw(r, "foreigner_registration", {
        "hyphen": (7, f"{s[:6]}-{s[6:]}"), "plain": (2.2, s), "space": (0.6, f"{s[:6]} {s[6:]}"),
        "masked_back": (1, f"{s[:6]}-{s[6]}******"),
    })


def business(r: random.Random) -> labelled.Written:
    head = f"{r.randrange(101, 900)}{r.choice(('01', '03', '05', '07', '12', '16', '22', '37', '81', '86', '88'))}"
    body = [int(c) for c in head + nums(r, 4)]
    s = joined(body) + str(corpus.business_check(body))
    return draw(r, "business_registration", {
        "hyphen": (8, f"{s[:3]}-{s[3:5]}-{s[5:]}"), "plain": (2, s), "space": (0.5, f"{s[:3]} {s[3:5]} {s[5:]}"),
        "dot": (0.3, f"{s[:3]}.{s[3:5]}.{s[5:]}"), "masked": (1, f"{s[:3]}-{s[3:5]}-***{s[8:]}"),
    })


def card(r: random.Random, slip: bool = False) -> labelled.Written:
    if r.random() < 0.05:  # fifteen digits, grouped 4-6-5
        body = [3, r.choice((4, 7))] + [int(c) for c in nums(r, 12)]
        s = joined(body) + str(corpus.luhn_check(body))
        return draw(r, "credit_card", {"amex": (3, f"{s[:4]} {s[4:10]} {s[10:]}"), "masked": (0.6, f"{s[:4]}-******-*{s[11:]}")})
    lead = r.choice(("4", "4140", "4579", "5", "9409", "9430", "6251", "3560", "5433", "4673", "9420"))
    if lead == "5":
        lead = r.choice(("52", "53", "55"))
    body = [int(c) for c in lead + nums(r, 15 - len(lead))]
    s = joined(body) + str(corpus.luhn_check(body))
    q = [s[i:i + 4] for i in range(0, 16, 4)]
    if slip and r.random() < 0.7:
        return written("credit_card", f"{q[0]}-{q[1][:2]}**-****-*{q[3][1:]}", "masked_slip")
    return draw(r, "credit_card", {
        "hyphen": (6, "-".join(q)), "space": (2.4, " ".join(q)), "plain": (1.8, s),
        "masked": (1, f"{q[0]}-****-****-{q[3]}"), "masked_mid": (0.5, f"{q[0]} {q[1][:2]}** **** {q[3]}"),
    })


def account(r: random.Random, bank: str) -> labelled.Written:
    groups = [nums(r, n) for n in BANKS[bank]]
    longest = max(range(len(groups)), key=lambda i: len(groups[i]))
    starred = [g if i != longest else "**" + g[2:] for i, g in enumerate(groups)]
    return draw(r, "bank_account", {
        "hyphen": (6, "-".join(groups)), "plain": (3, "".join(groups)), "space": (0.7, " ".join(groups)),
        "masked": (1, "-".join(starred)),
    })


def cell(r: random.Random, old: bool = False) -> labelled.Written:
    if old and r.random() < 0.15:  # kept from before 010
        return written("phone", f"{r.choice(('011', '016', '017', '019'))}-{r.randrange(2, 10)}{nums(r, 2)}-{nums(r, 4)}",
                       "old_prefix")
    mid, end = str(r.randrange(2, 10)) + nums(r, 3), nums(r, 4)
    return draw(r, "phone", {
        "hyphen": (11, f"010-{mid}-{end}"), "plain": (3, f"010{mid}{end}"), "dot": (0.8, f"010.{mid}.{end}"),
        "space": (1.5, f"010 {mid} {end}"), "paren": (0.5, f"(010){mid}-{end}"), "slash": (0.3, f"010/{mid}/{end}"),
        "intl": (0.6, f"+82 10-{mid}-{end}"), "intl_tight": (0.3, f"+82-10{mid}{end}"),
        "masked": (1.2, f"010-****-{end}"), "masked_end": (0.6, f"010-{mid}-{end[:2]}**"),
    })


def landline(r: random.Random) -> labelled.Written:
    area = r.choice(("02", "031", "032", "033", "041", "043", "051", "053", "061", "063", "064"))
    mid = str(r.randrange(2, 10)) + nums(r, 3 if area in ("02", "031", "051") else 2)
    end = nums(r, 4)
    return draw(r, "phone", {"landline": (4, f"{area}-{mid}-{end}"), "landline_bracket": (1, f"({area}) {mid}-{end}")})


def safe_number(r: random.Random) -> labelled.Written:
    """A 050 number a platform hands out in place of someone's own (it still reaches them)."""
    return written("phone", f"{r.choice(('0502', '0504', '0507'))}-{nums(r, 4)}-{nums(r, 4)}", "safe_050")


def mail(r: random.Random, work: bool) -> labelled.Written:
    first, last = r.choice(ROMAN_FIRST), r.choice(ROMAN_LAST)
    local = r.choice((f"{first}{r.randrange(1, 100)}", f"{first}.{last}", f"{last}_{first}",
                      f"{first[:3]}{last}{r.randrange(10, 100)}", f"{first}{r.randrange(1950, 2012)}",
                      f"{last}{first}", f"i.am.{first}"))
    domain = r.choice(JOB_MAIL) if work else r.choice(HOME_MAIL)
    return draw(r, "email", {
        "plain": (9, f"{local}@{domain}"), "korean_at": (0.4, f"{local}골뱅이{domain}"),
        "bracket_at": (0.4, f"{local}[at]{domain}"), "masked": (1, f"{local[:3]}***@{domain}"),
    })


def licence(r: random.Random) -> labelled.Written:
    area, year, serial, tail = r.randrange(11, 29), f"{r.choice((8, 9, 0, 1, 2))}{r.randrange(10)}", nums(r, 6), nums(r, 2)
    return draw(r, "driver_license", {
        "hyphen": (7, f"{area}-{year}-{serial}-{tail}"), "plain": (1.5, f"{area}{year}{serial}{tail}"),
        "place_name": (2, f"{r.choice(LICENCE_PLACES)} {year}-{serial}-{tail}"),
        "place_tight": (0.5, f"{r.choice(LICENCE_PLACES)}{year}-{serial}-{tail}"),
        "space": (0.4, f"{area} {year} {serial} {tail}"), "masked": (1, f"{area}-{year}-******-{tail}"),
    })


def passport(r: random.Random) -> labelled.Written:
    return draw(r, "passport", {
        "letter_mid": (4, f"M{nums(r, 3)}{r.choice('ABCDEFGHJKLMNPQRS')}{nums(r, 4)}"), "digits": (3.5, f"M{nums(r, 8)}"),
        "other_series": (1, f"{r.choice('SRDG')}{nums(r, 8)}"), "lower": (0.3, f"m{nums(r, 8)}"),
        "masked": (1, f"M{nums(r, 4)}****"),
    })


def born(r: random.Random, child: bool, old: bool) -> labelled.Written:
    y, m, d = corpus.random_date(r, *((2009, 2024) if child else (1930, 1960) if old else (1952, 2006)))
    return draw(r, "birth_date", {
        "iso": (4, f"{y}-{m:02d}-{d:02d}"), "dot": (4, f"{y}.{m:02d}.{d:02d}"), "dot_loose": (2, f"{y}.{m}.{d}"),
        "korean": (4, f"{y}년 {m}월 {d}일"), "korean_tight": (1, f"{y}년{m}월{d}일"),
        "korean_short": (1, f"{y % 100:02d}년 {m}월 {d}일"), "six": (2, yymmdd(y, m, d)),
        "eight": (1.5, f"{y}{m:02d}{d:02d}"), "apostrophe": (0.6, f"'{y % 100:02d}.{m}.{d}"),
        "slash": (0.5, f"{y}/{m:02d}/{d:02d}"), "masked": (1, f"{y}.**.**"),
    })


def value_of(r: random.Random, kind: str, child: bool, old: bool, bank: str = "", work: bool = False) -> labelled.Written:
    if kind == "phone":
        x = r.random()
        return safe_number(r) if x < 0.04 else landline(r) if x < (0.25 if old else 0.1) else cell(r, old)
    if kind == "resident":
        return resident(r, child)
    if kind == "birth_date":
        return born(r, child, old)
    if kind == "bank_account":
        return account(r, bank)
    if kind == "email":
        return mail(r, work)
    return {"foreigner_registration": foreigner, "business_registration": business, "credit_card": card,
            "driver_license": licence, "passport": passport}[kind](r)


# --------------------------------------------------------------------------- how a value gets rewritten

SCANNED_AS = {"0": "OD", "1": "lI|", "5": "S", "8": "B", "6": "b"}


def said(r: random.Random, w: labelled.Written) -> labelled.Written:
    """A number as speech-to-text writes it: a Hangul syllable a digit, 공 for nought, the groups
    apart or joined by 에 (what some people say for a hyphen)."""
    speakable = ("phone", "bank_account", "resident", "credit_card", "foreigner_registration", "business_registration")
    if w.masked or w.kind not in speakable or w.writing in UNTOUCHED or not all(c.isdigit() or c in "- ." for c in w.text):
        return w
    groups = [g for g in w.text.replace(".", " ").replace("-", " ").split() if g]
    joint = r.choice((" ", " 에 ", ", "))
    return written(w.kind, joint.join("".join(HANGUL_DIGITS[int(c)] for c in g) for g in groups), "hangul_numerals")


def posted(w: labelled.Written) -> labelled.Written:
    """A value as a list posted for all prints it: the middle digits starred (three kept at each
    end of a long number, two of a short one), an e-mail's name after three letters, a birth
    date's month and day."""
    if w.masked or w.writing in UNTOUCHED:
        return w
    if w.kind == "email":
        local, _, domain = w.text.partition("@")
        if not domain:
            return w
        return written(w.kind, f"{local[:3]}{'*' * max(3, len(local) - 3)}@{domain}", "masked_posted")
    places = [i for i, c in enumerate(w.text) if c.isdigit()]
    if len(places) < 6:
        return w
    ends = 3 if len(places) >= 9 else 2
    keep = set(places[:4] if w.kind == "birth_date" else places[:ends] + places[-ends:])
    return written(w.kind, "".join(c if not c.isdigit() or i in keep else "*" for i, c in enumerate(w.text)),
                   "masked_posted")


# --------------------------------------------------------------------------- look-alikes


def _ahead(r: random.Random) -> str:
    y, m, d = corpus.random_date(r, 2026, 2027)
    return r.choice((f"{y}-{m:02d}-{d:02d}", f"{y}.{m:02d}.{d:02d}", f"{y}년 {m}월 {d}일", f"{m}월 {d}일",
                     f"{y}. {m}. {d}.", f"{m}/{d}"))


def _behind(r: random.Random) -> str:
    y, m, d = corpus.random_date(r, 1995, 2025)
    return r.choice((f"{y}.{m:02d}.{d:02d}", f"{y}-{m:02d}-{d:02d}", f"{y}년 {m}월 {d}일", f"{y % 100:02d}.{m:02d}.{d:02d}",
                     f"{y}{m:02d}{d:02d}"))


def _switchboard(r: random.Random) -> str:
    area = r.choice(("02", "031", "032", "033", "041", "043", "051", "053", "055", "061", "063", "064"))
    mid = str(r.randrange(2, 10)) + nums(r, 3 if area in ("02", "031", "051") else 2)
    return f"{area}-{mid}-{r.choice(('0114', '1004', '2114', '3000', '4119', '6000', '7777', '8114'))}"


def _org_account(r: random.Random) -> str:
    bank = r.choice(tuple(BANKS))
    return f"{bank} " + "-".join(nums(r, n) for n in BANKS[bank]) + r.choice((" (재)", " 영농조합", " 교회", " 회비통장", " (주)"))


def _corporate(r: random.Random) -> str:
    """A company's registration number at the court registry: six digits, a hyphen, seven."""
    return f"{r.choice(('110111', '134811', '284311', '160111', '176011', '200111'))}-{nums(r, 7)}"


def _barcode(r: random.Random) -> str:
    body = "880" + nums(r, 9)
    odd = sum(int(c) for c in body[0::2])
    even = sum(int(c) for c in body[1::2])
    return body + str((10 - (odd + 3 * even) % 10) % 10)


def _plate(r: random.Random) -> str:
    return f"{r.randrange(10, 400)}{r.choice('가나다라마거너더러머버서어저고노도로모보소오조구누두루무부수우주하허호배')} {nums(r, 4)}"


def _money(r: random.Random) -> str:
    return f"{r.randrange(2, 9000) * r.choice((100, 1000, 500)):,}원"


_HANGUL_AMOUNT = ("일금 삼십만원정", "금 오십이만 원정", "일금 일백이십만원정", "금 칠만오천원", "일금 이백만원정", "금 구만 원정")

LOOK_ALIKES = {
    "office_main_phone": LookAlike(("대표전화", "사무실", "매장", "접수처 전화", "교무실", "관리실", "본부 전화"), "office_tel",
                                   _switchboard),
    "call_centre": LookAlike(("고객센터", "상담센터", "콜센터", "ARS 안내"), "cs_tel",
                             lambda r: f"{r.choice(('1588', '1566', '1544', '1644', '1670', '1855', '1811', '1522'))}-{nums(r, 4)}"),
    "fax": LookAlike(("팩스", "FAX", "팩스번호"), "fax", _switchboard),
    "extension": LookAlike(("내선", "담당 내선"), "ext", lambda r: f"{r.randrange(2, 9)}{nums(r, 3)}번"),
    "public_hotline": LookAlike(("신고는", "상담 번호", "긴급 전화"), "hotline",
                                lambda r: r.choice(("119", "112", "120", "1350", "1366", "1588-1365", "1577-1389", "129", "1339"))),
    "org_account": LookAlike(("입금 계좌", "회비 계좌", "후원 계좌", "납부 계좌", "공동 통장"), "org_account", _org_account),
    "virtual_account": LookAlike(("가상계좌", "전용 입금 계좌"), "vaccount",
                                 lambda r: r.choice(("5617", "2742", "9123", "0397")) + nums(r, 10)),
    "corporate_number": LookAlike(("법인등록번호", "법인번호"), "corp_reg_no", _corporate),
    "shared_mailbox": LookAlike(("문의 메일", "대표 메일", "접수 메일"), "office_mail",
                                lambda r: f"{r.choice(('contact', 'info', 'help', 'office', 'apply', 'master'))}@"
                                          f"{r.choice(('haenam-farm.kr', 'saebom.or.kr', 'gochang-sisul.kr', 'maeul24.com', 'dabom.org'))}"),
    "order_number": LookAlike(("주문번호", "주문 No.", "발주번호"), "order_no",
                              lambda r: r.choice((f"2026{r.randrange(1, 13):02d}{r.randrange(1, 29):02d}{nums(r, 6)}", nums(r, 13), f"ORD-{nums(r, 8)}"))),
    "tracking_number": LookAlike(("운송장번호", "송장", "택배 번호"), "invoice",
                                 lambda r: r.choice((nums(r, 12), f"{nums(r, 4)}-{nums(r, 4)}-{nums(r, 4)}", nums(r, 11)))),
    "contract_number": LookAlike(("계약번호", "약정번호", "계약서 No"), "contract_no",
                                 lambda r: r.choice((f"K{nums(r, 10)}", f"{r.randrange(2022, 2027)}-{nums(r, 6)}", nums(r, 12)))),
    "policy_number": LookAlike(("증권번호", "보험증권 번호", "공제 번호"), "policy_no",
                               lambda r: r.choice((f"P{nums(r, 11)}", f"{nums(r, 3)}-{nums(r, 8)}", nums(r, 14)))),
    "receipt_number": LookAlike(("접수번호", "민원번호", "신청번호"), "receipt_no",
                                lambda r: r.choice((f"{r.randrange(2025, 2027)}-{nums(r, 7)}", nums(r, 11), f"R{nums(r, 9)}"))),
    "approval_number": LookAlike(("승인번호", "승인 No"), "approval_no", lambda r: nums(r, 8)),
    "member_number": LookAlike(("회원번호", "조합원번호", "고객번호", "등록번호(회원)"), "member_no",
                               lambda r: r.choice((nums(r, 9), nums(r, 11), f"{r.randrange(1, 10)}-{nums(r, 6)}"))),
    "serial_number": LookAlike(("제조번호", "S/N", "기기번호"), "serial",
                               lambda r: r.choice((f"{r.choice(('SN', 'KR', 'GX'))}{nums(r, 11)}", nums(r, 14), f"{nums(r, 5)}-{nums(r, 5)}"))),
    "model_number": LookAlike(("모델명", "품번"), "model",
                              lambda r: f"{r.choice(('HS', 'KW', 'DX', 'YM', 'SF-', 'BL'))}{nums(r, 4)}{r.choice(('', 'N', 'S', 'PLUS'))}"),
    "barcode": LookAlike(("바코드", "상품코드", "EAN"), "barcode", _barcode),
    "vehicle_plate": LookAlike(("차량번호", "차 번호", "차량"), "car_no", _plate),
    "pet_registration": LookAlike(("동물등록번호", "반려견 등록번호", "마이크로칩"), "pet_reg_no", lambda r: f"410{nums(r, 12)}"),
    "parcel_lot": LookAlike(("지번", "소재지 지번", "필지"), "lot", lambda r: f"{r.choice(('산', ''))}{r.randrange(1, 999)}-{r.randrange(1, 40)}번지"),
    "card_expiry": LookAlike(("유효기간", "VALID THRU", "만료"), "exp", lambda r: f"{r.randrange(1, 13):02d}/{r.randrange(26, 32)}"),
    "event_date": LookAlike(("행사일", "모임 날짜", "방문 예정일", "시공일", "대회일", "마감일"), "event_date", _ahead),
    "issue_date": LookAlike(("발급일", "가입일", "등록일", "계약일", "설치일"), "issued", _behind),
    "due_date": LookAlike(("납기", "만기", "다음 결제일"), "due", _ahead),
    "time_slot": LookAlike(("시간", "집결", "입장"), "time", lambda r: f"{r.randrange(6, 22):02d}:{r.choice(('00', '30', '20', '50'))}"),
    "amount": LookAlike(("금액", "합계", "회비", "참가비", "수강료", "보증금"), "amount", _money),
    "plain_amount": LookAlike(("총액", "입금액", "지급액"), "amount_raw", lambda r: str(r.randrange(10, 9000) * 1000)),
    "hangul_amount": LookAlike(("금액(한글)", "영수 금액"), "amount_ko", lambda r: r.choice(_HANGUL_AMOUNT)),
    "weight": LookAlike(("중량", "무게", "수확량"), "kg", lambda r: f"{r.randrange(1, 900)}{r.choice(('kg', '㎏', ' 근', '관'))}"),
    "quantity": LookAlike(("수량", "박스 수", "개수"), "qty", lambda r: f"{r.randrange(1, 300)}{r.choice(('박스', '개', '접', '포대', '망'))}"),
    "area_size": LookAlike(("면적", "평수", "경작 면적"), "area", lambda r: r.choice((f"{r.randrange(30, 9000)}㎡", f"{r.randrange(3, 3000)}평"))),
    "percentage": LookAlike(("할인율", "수수료", "본인부담률"), "rate", lambda r: f"{r.randrange(1, 90)}{r.choice(('%', '.5%'))}"),
    "score": LookAlike(("점수", "기록", "순위"), "score", lambda r: r.choice((f"{r.randrange(40, 100)}점", f"{r.randrange(1, 30)}위", f"{r.randrange(100, 501)}점"))),
    "room_number": LookAlike(("호실", "강의실", "동·호수"), "room", lambda r: f"{r.randrange(101, 115)}동 {r.randrange(1, 30)}0{r.randrange(1, 5)}호"),
    "postal_code": LookAlike(("우편번호", "우)"), "zip", lambda r: f"{r.randrange(1, 64):02d}{nums(r, 3)}"),
    "coupon_code": LookAlike(("쿠폰번호", "응모코드", "인증번호"), "coupon",
                             lambda r: "".join(r.choice("ABCDEFGHJKLMNPQRSTUVWXYZ23456789") for _ in range(4)) + "-" + nums(r, 4)),
    "ticket_number": LookAlike(("예매번호", "대기번호", "번호표", "응모번호"), "ticket",
                               lambda r: r.choice((f"B{nums(r, 9)}", f"{nums(r, 4)}-{nums(r, 4)}", f"{r.randrange(1, 900)}번"))),
    "bib_number": LookAlike(("배번", "등번호", "참가번호"), "bib", lambda r: f"{r.choice(('', 'A', 'B', 'C'))}{r.randrange(1, 3000)}"),
    "ip_address": LookAlike(("접속 IP", "IP"), "ip",
                            lambda r: f"{r.choice((1, 27, 39, 58, 106, 110, 124, 183, 203))}.{r.randrange(256)}.{r.randrange(256)}.{r.randrange(1, 255)}"),
    "meter_reading": LookAlike(("지침", "사용량", "주행거리"), "meter", lambda r: f"{r.randrange(100, 99999):,}{r.choice(('㎥', 'km', 'kWh', ''))}"),
    "school_class": LookAlike(("학년반", "소속 반"), "class", lambda r: f"{r.randrange(1, 7)}-{r.randrange(1, 13)}반"),
    "registry_number": LookAlike(("등기 고유번호", "등기번호"), "registry_no", lambda r: f"{nums(r, 4)}-{nums(r, 4)}-{nums(r, 6)}"),
    "tax_number": LookAlike(("전자납부번호", "고지번호"), "tax_no", lambda r: f"{nums(r, 5)}-{nums(r, 1)}-{nums(r, 12)}"),
    "bus_route": LookAlike(("버스", "노선", "셔틀"), "bus", lambda r: f"{r.randrange(1, 990)}{r.choice(('번', '-2번', '번 농어촌버스'))}"),
    "business_hours": LookAlike(("운영시간", "영업시간", "이용 시간"), "hours",
                                lambda r: f"{r.randrange(6, 11):02d}:00~{r.randrange(17, 24):02d}:00"),
    "course_code": LookAlike(("강좌코드", "과정번호", "반 코드"), "course", lambda r: f"{r.choice(('K', 'C', 'L', 'Y'))}{r.randrange(2025, 2027)}-{nums(r, 3)}"),
    "temperature": LookAlike(("체온", "수온", "기온"), "temp", lambda r: f"{r.randrange(-15, 40)}.{r.randrange(10)}℃"),
}


# --------------------------------------------------------------------------- labels and sayings

LABELS = {
    "phone": ("연락처", "휴대폰", "핸드폰", "전화번호", "휴대전화 번호", "연락 가능 번호", "HP", "폰번호", "모바일"),
    "email": ("이메일", "메일", "E-MAIL", "이메일 주소", "전자메일"),
    "resident": ("주민등록번호", "주민번호", "주민등록No", "주민 등록 번호"),
    "foreigner_registration": ("외국인등록번호", "외국인 등록 번호", "등록증번호", "외국인번호"),
    "business_registration": ("사업자등록번호", "사업자 번호", "사업자No", "사업자등록 번호"),
    "credit_card": ("카드번호", "결제 카드", "신용카드번호", "카드 번호"),
    "bank_account": ("계좌번호", "입금받을 계좌", "본인 계좌", "환불 계좌", "지급 계좌"),
    "driver_license": ("운전면허번호", "면허번호", "자동차운전면허 번호", "면허증 번호"),
    "birth_date": ("생년월일", "생일", "출생일", "생년월일(양력)"),
    "passport": ("여권번호", "여권 번호", "여권No"),
}
EN_LABELS = {
    "phone": "Mobile", "email": "E-mail", "resident": "Resident Reg. No.", "foreigner_registration": "ARC No.",
    "business_registration": "Business Reg. No.", "credit_card": "Card No.", "bank_account": "Account No.",
    "driver_license": "Driver License", "birth_date": "Date of Birth", "passport": "Passport No.",
}
KEYS = {
    "phone": ("phone", "mobile_no", "hp_no", "tel"),
    "email": ("email", "email_addr", "mail"),
    "resident": ("rrn", "resident_no", "jumin"),
    "foreigner_registration": ("arc_no", "foreigner_no"),
    "business_registration": ("biz_no", "brn", "business_no"),
    "credit_card": ("card_no", "card_number"),
    "bank_account": ("account_no", "refund_acct", "bank_acct_no"),
    "driver_license": ("license_no", "driver_license_no"),
    "birth_date": ("birth_date", "birthday", "dob"),
    "passport": ("passport_no", "passport"),
}
# One-word cues of ledgers and sticky notes.
CUES = {"resident": ("주민", "민번"), "foreigner_registration": ("외국인", "등록증"), "business_registration": ("사업자", "사업"),
        "credit_card": ("카드", "카"), "driver_license": ("면허", "면허증"), "birth_date": ("생", "생일"), "passport": ("여권", "PP"),
        "email": ("메일", "mail"), "phone": ("폰", "전번", "hp"), "bank_account": ("계좌", "통장")}
# Whose a value is, in brackets after it.
OWNER_AFTER = {"phone": ("(본인)", "(딸)", "(아들)", "(남편폰)", "(집사람)", "(며느리)"), "email": ("(개인 메일)",),
               "bank_account": ("(본인 명의)", "(예금주 본인)"), "birth_date": ("(음력)", "(양력)")}

SAYINGS = {
    "phone": ("제 번호는 {v} 이에요", "{v} 로 전화 주세요", "연락처 남깁니다 {v}", "폰 번호 {v} 입니다",
              "급하면 {v} 로 문자 주세요", "번호 바꿨어요 {v}"),
    "email": ("메일 주소는 {v} 입니다", "{v} 로 파일 보내 주세요", "이메일 {v} 로 받을게요"),
    "resident": ("주민번호 {v} 입니다", "제 주민등록번호는 {v} 예요", "주민번호 {v} 로 조회해 주세요"),
    "foreigner_registration": ("외국인등록번호는 {v} 입니다", "등록증 번호 {v} 예요"),
    "business_registration": ("사업자번호 {v} 로 발행해 주세요", "저희 가게 사업자등록번호는 {v} 입니다"),
    "credit_card": ("카드번호 {v} 로 결제해 주세요", "결제는 카드 {v} 로 할게요"),
    "bank_account": ("{bank} {v} 로 보내 주세요", "{bank} {v} 예금주는 {holder} 입니다", "입금은 {bank} {v} 로 부탁해요"),
    "driver_license": ("면허번호 {v} 입니다", "운전면허 번호는 {v} 예요"),
    "birth_date": ("생년월일은 {v} 입니다", "{v} 에 태어났어요", "생일 {v} 이요"),
    "passport": ("여권번호 {v} 입니다", "여권 번호는 {v} 예요"),
}
DIALECT_SAYINGS = {
    "경상": ("내 번호 {v} 아이가", "{v} 로 연락 주이소", "폰은 {v} 라예"),
    "전라": ("내 번호가 {v} 여라", "{v} 로 전화 줘잉", "번호 {v} 이랑께"),
    "충청": ("번호는 {v} 이여유", "{v} 로 문자 혀 줘유", "{v} 이 내 번호여"),
    "제주": ("나 번호 {v} 마씸", "{v} 로 연락 줍서", "전화는 {v} 우다"),
    "강원": ("번호는 {v} 이래요", "{v} 로 연락 주드래요", "내 폰 {v} 래요"),
}
DIALECT_ENDINGS = {
    "경상": ("고맙심더", "알았다 카이", "단디 해 주이소", "수고하이소"),
    "전라": ("욕보시오잉", "알았당께", "겁나 고맙소", "그라믄 그렇게 허씨요"),
    "충청": ("알겄어유", "수고혀유", "그려 그렇게 혀", "고마워유"),
    "제주": ("잘 부탁햄수다", "고맙수다예", "기여 알앗수다", "경 헙주"),
    "강원": ("고맙드래요", "그러드래요", "알았사래요", "수고하시래요"),
    "표준": ("감사합니다", "확인 부탁드려요", "잘 부탁드립니다~", "그럼 연락 기다릴게요"),
}
ORG_SAYINGS = ("{label} {n}", "{label}{topic} {n} 입니다", "{label} {n} 참고하세요", "[{label} {n}]", "※ {label}: {n}")
_SAYINGS = Sayings(SAYINGS, DIALECT_SAYINGS, ORG_SAYINGS)

# --------------------------------------------------------------------------- genres

G = Genre
GENRES = (
    G("dried_persimmon_order", ("곶감 선물세트 주문", "곶감 택배 주문 명단"), ("상주 OO곶감 농원", "OO 감 작목반"),
      {"phone": 0.9, "bank_account": 0.5, "credit_card": 0.2}, {"phone": ("받는 분 연락처",)},
      ("tracking_number", "quantity", "amount", "org_account", "event_date"), ("sms", "ledger", "band", "dm", "form"),
      ("반건시는 냉동 보관해 주세요", "설 전 발송은 열흘 전까지 주문 받습니다", "상자마다 스티커로 이름 붙여 보냅니다"), old=True, region="경상"),
    G("mandarin_direct_sale", ("감귤 직거래 주문서", "귤 한 박스 주문"), ("OO 감귤 과수원", "서귀포 OO농장"),
      {"phone": 0.9, "bank_account": 0.5, "email": 0.2}, {},
      ("quantity", "weight", "tracking_number", "amount", "org_account"), ("dm", "sms", "ledger", "markdown", "band"),
      ("파지는 따로 싸게 드립니다", "비 오는 날은 수확을 쉽니다", "도착하면 상한 귤 먼저 골라 주세요"), region="제주"),
    G("seaweed_farm_crew", ("김 양식장 작업자 명단", "물김 채취 일당 정산"), ("OO 김 양식 어가", "OO어촌계"),
      {"phone": 0.8, "bank_account": 0.8, "foreigner_registration": 0.6, "passport": 0.4, "resident": 0.3}, {"bank_account": ("일당 입금 계좌",)},
      ("plain_amount", "weight", "event_date", "time_slot", "corporate_number"), ("ledger", "pipe", "form", "transcript", "markdown"),
      ("새벽 세 시에 선착장에 모입니다", "장화와 우비는 각자 챙기세요", "일당은 물때 끝나고 주말에 한꺼번에 드립니다"), region="전라"),
    G("abalone_farm_share", ("전복 양식장 직판 주문", "활전복 택배 주문서"), ("완도 OO 전복", "OO 수산 영어조합"),
      {"phone": 0.9, "bank_account": 0.4, "business_registration": 0.3}, {},
      ("weight", "quantity", "tracking_number", "amount", "temperature"), ("sms", "dm", "receipt", "ledger", "email"),
      ("활전복은 받은 날 바로 손질하세요", "얼음팩 넣어서 보냅니다", "태풍 오면 발송이 밀립니다"), region="전라"),
    G("oyster_shucking_pay", ("굴 까기 작업 일당 장부", "굴 작업장 인부 명단"), ("OO 굴 작업장", "통영 OO수산"),
      {"phone": 0.8, "bank_account": 0.7, "resident": 0.5, "foreigner_registration": 0.3}, {},
      ("weight", "plain_amount", "time_slot", "event_date"), ("ledger", "elderly", "sticky", "pipe"),
      ("깐 굴 무게로 일당을 셉니다", "칼은 작업장에서 빌려 드려요", "손 다치면 바로 말씀하세요"), old=True, region="경상"),
    G("shiitake_log_sale", ("표고 종균 원목 주문", "표고버섯 직판 주문"), ("OO 표고농원", "산림조합 OO지소"),
      {"phone": 0.9, "bank_account": 0.5, "business_registration": 0.3}, {},
      ("quantity", "weight", "amount", "parcel_lot", "serial_number"), ("form", "sms", "ledger", "transcript", "elderly"),
      ("원목은 참나무만 씁니다", "종균 접종은 봄에 합니다", "건표고는 그늘에서 말립니다"), old=True, region="충청"),
    G("deer_antler_direct", ("녹용 직판 주문", "녹용 절단 예약"), ("OO 사슴농장", "OO 녹용원"),
      {"phone": 0.9, "bank_account": 0.4, "credit_card": 0.3, "birth_date": 0.2}, {},
      ("weight", "amount", "event_date", "serial_number", "corporate_number"), ("form", "transcript", "receipt", "sms", "elderly"),
      ("절단은 오월 말에 합니다", "분골과 상대는 값이 다릅니다", "한약재 검사필증을 같이 드립니다"), old=True, region="강원"),
    G("honey_direct_sale", ("아카시아꿀 예약 판매", "토종꿀 주문"), ("OO 양봉원", "산골 벌꿀집"),
      {"phone": 0.9, "bank_account": 0.6}, {},
      ("weight", "quantity", "amount", "tracking_number", "org_account"), ("band", "dm", "sms", "ledger", "elderly"),
      ("꿀은 굳어도 상한 게 아닙니다", "채밀은 날이 맑아야 합니다", "병은 2.4kg짜리로 보냅니다"), old=True, region="강원"),
    G("jang_making_class", ("장 담그기 체험 신청", "된장 항아리 분양 신청"), ("OO 전통장 체험관", "OO 장독대 마을"),
      {"phone": 0.9, "birth_date": 0.3, "email": 0.3, "bank_account": 0.3}, {},
      ("amount", "event_date", "quantity", "course_code", "office_main_phone"), ("form", "band", "sms", "markdown", "email"),
      ("메주는 정월에 담급니다", "항아리는 일 년 맡아 드립니다", "앞치마를 챙겨 오세요"), region="전라"),
    G("tofu_round", ("손두부 정기 배달 신청", "두부 외상 장부"), ("OO 손두부집", "콩마을 두부공방"),
      {"phone": 0.9, "bank_account": 0.4}, {},
      ("quantity", "amount", "time_slot", "room_number"), ("ledger", "sticky", "sms", "dm"),
      ("두부는 새벽에 만들어 아침에 돌립니다", "콩물은 여름에만 합니다", "월말에 한 번 계산합니다")),
    G("fishing_net_repair", ("그물 수선 맡김 장부", "어구 수리 견적"), ("OO 어망 수선소", "OO항 어구상"),
      {"phone": 0.9, "bank_account": 0.4, "business_registration": 0.3}, {},
      ("amount", "quantity", "event_date", "vehicle_plate"), ("ledger", "sticky", "elderly", "receipt", "transcript"),
      ("자망은 사흘이면 됩니다", "통발은 새것으로 바꾸는 게 쌉니다", "찾으러 올 때 배 이름 말씀하세요"), old=True, region="경상"),
    G("outboard_engine_repair", ("선외기 수리 접수", "보트 엔진 정비 기록"), ("OO마린 정비", "OO항 선박수리"),
      {"phone": 0.9, "business_registration": 0.3, "bank_account": 0.3, "driver_license": 0.2}, {},
      ("serial_number", "model_number", "amount", "meter_reading", "event_date"), ("form", "sms", "receipt", "xml", "sticky"),
      ("임펠러는 해마다 갈아야 합니다", "부품은 일본에서 들어옵니다", "시운전은 물때 맞춰 합니다"), region="제주"),
    G("farm_road_paving_consent", ("농로 포장 토지사용 동의서", "마을안길 확장 동의서"), ("OO리 이장", "OO면 건설팀"),
      {"phone": 0.9, "resident": 0.7, "birth_date": 0.3}, {},
      ("parcel_lot", "area_size", "office_main_phone", "event_date", "registry_number"), ("form", "scan", "elderly", "minutes", "markdown"),
      ("동의하지 않으셔도 불이익은 없습니다", "공사는 추수 끝나고 시작합니다", "도장 대신 서명도 됩니다"), old=True, region="충청"),
    G("irrigation_water_fee", ("수리계 물값 징수 장부", "양수장 전기료 분담"), ("OO 수리계", "OO 저수지 관리 위원"),
      {"phone": 0.8, "bank_account": 0.5, "resident": 0.2}, {},
      ("area_size", "plain_amount", "parcel_lot", "meter_reading", "org_account"), ("ledger", "minutes", "elderly", "notice", "band"),
      ("물값은 마지기당 받습니다", "양수기 고장 나면 계장에게 말씀하세요", "가뭄이 길면 순번제로 물을 댑니다"), old=True, region="전라"),
    G("cattle_insemination_visit", ("한우 인공수정 방문 기록", "수정 대장"), ("OO 가축인공수정소", "OO축협 번식 지원"),
      {"phone": 0.9, "bank_account": 0.4, "business_registration": 0.2}, {},
      ("serial_number", "amount", "issue_date", "member_number", "vehicle_plate"), ("ledger", "sticky", "transcript", "sms", "form"),
      ("발정 오면 아침에 바로 전화 주세요", "정액 번호는 수정 증명서에 적어 드립니다", "재발정 보이면 다시 부르세요"), old=True, region="경상"),
    G("charcoal_kiln_sauna", ("숯가마 찜질 회원 등록", "숯가마 월 회원권"), ("OO 참숯가마", "OO 숯가마 찜질방"),
      {"phone": 0.9, "birth_date": 0.4, "credit_card": 0.2}, {},
      ("member_number", "amount", "business_hours", "ticket_number", "temperature"), ("form", "receipt", "sticky", "sms", "elderly"),
      ("고온방은 십 분 넘게 있지 마세요", "삼겹살은 가져오셔도 됩니다", "회원권은 양도 안 됩니다"), old=True),
    G("shaman_gut_booking", ("굿 날짜 예약", "재수굿 상담 기록"), ("OO 신당", "OO 보살집"),
      {"phone": 0.9, "birth_date": 0.8, "bank_account": 0.4}, {"birth_date": ("생년월일시",)},
      ("event_date", "amount", "time_slot", "org_account"), ("sticky", "transcript", "dm", "ledger"),
      ("손 없는 날로 잡아 드립니다", "음력 생일도 같이 알려 주세요", "제물은 신당에서 준비합니다")),
    G("singing_class", ("노래교실 회원 명단", "주민센터 노래교실 등록"), ("OO동 노래교실", "OO문화원 가요반"),
      {"phone": 0.9, "birth_date": 0.5, "bank_account": 0.2}, {},
      ("amount", "course_code", "room_number", "time_slot"), ("form", "notice", "band", "elderly", "markdown"),
      ("이번 달 곡은 트로트 두 곡입니다", "회비는 석 달에 한 번 냅니다", "발표회 때 입을 옷은 맞춥니다"), old=True),
    G("harmonica_club", ("하모니카 동호회 가입", "연주회 출연자 명단"), ("OO 하모니카 앙상블", "OO시니어 하모니카반"),
      {"phone": 0.9, "email": 0.3, "bank_account": 0.3, "birth_date": 0.3}, {},
      ("amount", "event_date", "model_number", "org_account"), ("band", "minutes", "form", "elderly", "yaml"),
      ("복음 하모니카는 C키로 통일합니다", "연습은 화요일 저녁입니다", "악보는 단톡방에 올립니다"), old=True),
    G("poetry_recital_contest", ("시낭송 대회 참가 신청", "시낭송 대회 본선 명단"), ("OO 문인협회", "OO시립도서관"),
      {"phone": 0.9, "birth_date": 0.6, "email": 0.5, "bank_account": 0.3}, {"bank_account": ("상금 받을 계좌",)},
      ("score", "event_date", "amount", "bib_number"), ("form", "notice", "email", "markdown", "band"),
      ("낭송 시간은 오 분 이내입니다", "자작시는 출처를 밝혀 주세요", "본선은 의상 자유입니다")),
    G("campaign_worker_pay", ("선거사무원 수당 지급 명단", "선거운동원 신고서"), ("OO 후보 선거사무소", "OO 지역 선거캠프"),
      {"phone": 0.9, "resident": 0.8, "bank_account": 0.9}, {"bank_account": ("수당 입금 계좌",)},
      ("plain_amount", "event_date", "office_main_phone", "receipt_number"), ("markdown", "form", "sql", "pipe", "scan"),
      ("수당은 선관위 기준 금액입니다", "어깨띠는 반납해 주세요", "유세 차량 탑승자는 따로 적습니다")),
    G("water_tank_cleaning", ("물탱크 청소 신청", "저수조 청소 완료 보고"), ("OO 위생설비", "OO빌라 관리인"),
      {"phone": 0.9, "business_registration": 0.4, "bank_account": 0.3}, {},
      ("room_number", "amount", "event_date", "serial_number", "office_main_phone"), ("form", "sms", "notice", "receipt", "xml"),
      ("청소하는 동안 단수됩니다", "수질 검사 성적서는 따로 드립니다", "반기마다 한 번 청소해야 합니다")),
    G("sofa_repair", ("소파 가죽 수선 견적", "소파 천갈이 주문"), ("OO 소파 리폼", "가구 수선 OO"),
      {"phone": 0.9, "bank_account": 0.3, "email": 0.2}, {},
      ("amount", "model_number", "event_date", "quantity"), ("dm", "sms", "sticky", "receipt", "email"),
      ("가죽 샘플은 방문해서 보여 드립니다", "수거부터 배송까지 열흘 걸립니다", "쿠션 솜 보강은 추가 비용입니다")),
    G("knife_sharpening_round", ("칼갈이 출장 장부", "칼 연마 맡김"), ("OO 칼갈이", "시장 연마사"),
      {"phone": 0.9, "bank_account": 0.2}, {},
      ("quantity", "amount", "time_slot", "room_number"), ("ledger", "sticky", "elderly", "sms"),
      ("회칼은 따로 받습니다", "가위도 갈아 드립니다", "화요일마다 아파트 앞에 옵니다"), old=True),
    G("busking_permit", ("거리공연 신청서", "버스킹 존 사용 허가"), ("OO구 문화과", "OO 거리공연 운영단"),
      {"phone": 0.9, "email": 0.6, "birth_date": 0.4}, {},
      ("time_slot", "event_date", "receipt_number", "office_main_phone", "postal_code"), ("form", "email", "yaml", "dm", "notice"),
      ("앰프 음량은 70데시벨을 넘기지 마세요", "공연은 한 팀 한 시간입니다", "모금함은 두셔도 됩니다")),
    G("book_home_delivery", ("책 배달 서비스 신청", "거동 불편 이용자 책 배달"), ("OO시립도서관", "책나눔 자원봉사단"),
      {"phone": 0.9, "birth_date": 0.5, "email": 0.2}, {"phone": ("보호자 연락처",)},
      ("member_number", "event_date", "office_main_phone", "barcode"), ("form", "transcript", "sms", "elderly", "xml"),
      ("한 번에 다섯 권까지 빌려 드립니다", "반납은 다음 배달 때 하시면 됩니다", "큰글자책도 있습니다"), old=True),
    G("school_library_helper", ("학교 도서 도우미 신청", "도서실 봉사 일정"), ("OO초등학교 도서실", "OO중 학부모회"),
      {"phone": 0.9, "email": 0.3, "birth_date": 0.2}, {"phone": ("학부모 연락처",)},
      ("school_class", "time_slot", "event_date", "office_main_phone"), ("form", "band", "markdown", "sms", "notice"),
      ("대출 반납 업무를 도와주시면 됩니다", "봉사 시간 확인서를 드립니다", "방학에는 쉽니다"), young=True),
    G("host_family", ("교환학생 호스트 가정 신청", "홈스테이 가정 배정"), ("OO국제교류센터", "OO고 국제반"),
      {"phone": 0.8, "email": 0.7, "resident": 0.4, "passport": 0.6, "birth_date": 0.4}, {"passport": ("학생 여권번호",)},
      ("amount", "event_date", "room_number", "shared_mailbox", "course_code"), ("form", "bilingual", "email", "yaml", "xml"),
      ("학생 방은 따로 있어야 합니다", "아침과 저녁 식사를 함께해 주세요", "월 지원금이 나옵니다"), young=True),
    G("dog_blood_donor", ("반려견 헌혈 신청", "공혈견 건강검진 예약"), ("OO 동물의료센터", "헌혈견 지원 모임"),
      {"phone": 0.9, "email": 0.3, "birth_date": 0.2}, {},
      ("pet_registration", "weight", "event_date", "office_main_phone", "temperature"), ("form", "dm", "sms", "band", "json"),
      ("체중 25kg 이상인 개만 헌혈할 수 있습니다", "헌혈 뒤에 건강검진을 무료로 해 드립니다", "공복으로 와 주세요")),
    G("wasp_nest_removal", ("벌집 제거 신고", "말벌집 제거 출동 기록"), ("OO소방서 구조대", "OO 안전센터"),
      {"phone": 1.0, "birth_date": 0.1}, {"phone": ("신고자 연락처",)},
      ("public_hotline", "time_slot", "event_date", "parcel_lot", "receipt_number"), ("transcript", "form", "sms", "xml", "sticky"),
      ("벌집 근처에 가지 마세요", "처마 밑이라 사다리가 필요합니다", "제거는 해 진 뒤에 합니다")),
    G("snow_removal_volunteer", ("제설 자원봉사 신청", "내 집 앞 눈 치우기 참여"), ("OO구 자원봉사센터", "OO동 주민자치회"),
      {"phone": 0.9, "birth_date": 0.5, "email": 0.2}, {},
      ("time_slot", "event_date", "quantity", "office_main_phone"), ("form", "band", "notice", "sms", "markdown"),
      ("넉가래와 염화칼슘은 동 주민센터에 있습니다", "봉사 시간은 네 시간 인정됩니다", "빙판길은 미끄러우니 조심하세요"), region="강원"),
    G("heatwave_shelter", ("무더위 쉼터 이용자 명단", "쉼터 안부 전화 기록"), ("OO경로당", "OO동 행정복지센터"),
      {"phone": 0.9, "birth_date": 0.7, "resident": 0.3}, {"phone": ("보호자 연락처",)},
      ("temperature", "business_hours", "office_main_phone", "event_date"), ("notice", "elderly", "transcript", "sticky", "form"),
      ("에어컨은 저녁 아홉 시까지 켭니다", "생수와 부채를 나눠 드립니다", "몸이 안 좋으시면 바로 말씀하세요"), old=True, region="충청"),
    G("stamp_collectors_club", ("우표 동호회 회원 명부", "우표 교환 모임"), ("OO 우취회", "우표사랑 동호회"),
      {"phone": 0.8, "email": 0.6, "bank_account": 0.3}, {},
      ("amount", "event_date", "serial_number", "org_account"), ("band", "minutes", "email", "yaml", "markdown"),
      ("초일봉피는 경매로 나눕니다", "교환 목록은 미리 올려 주세요", "회비는 연 이만 원입니다"), old=True),
    G("bonsai_club", ("분재 동호회 가입", "분재 전시회 출품 목록"), ("OO 분재회", "OO 수목원 분재반"),
      {"phone": 0.9, "email": 0.3, "bank_account": 0.3}, {},
      ("event_date", "amount", "quantity", "org_account"), ("band", "minutes", "form", "notice", "elderly"),
      ("철사 걸기는 가을에 합니다", "출품작은 전날 오후에 옮깁니다", "물 주기는 당번이 합니다"), old=True),
    G("orchid_show_entry", ("난 전시회 출품 신청", "춘란 품평회 출품 명단"), ("OO 난 연합회", "OO 애란회"),
      {"phone": 0.9, "email": 0.3, "bank_account": 0.4, "birth_date": 0.2}, {"bank_account": ("시상금 계좌",)},
      ("score", "event_date", "amount", "ticket_number"), ("form", "notice", "markdown", "band", "sms"),
      ("출품은 한 분 세 분(盆)까지입니다", "꽃대가 올라온 것만 받습니다", "심사 결과는 현장에서 발표합니다"), region="전라"),
    G("traditional_liquor_class", ("전통주 빚기 교실 신청", "막걸리 빚기 체험 예약"), ("OO 양조장 체험관", "OO 전통주 연구소"),
      {"phone": 0.9, "birth_date": 0.7, "email": 0.4, "credit_card": 0.2}, {"birth_date": ("생년월일(성인 확인)",)},
      ("amount", "course_code", "event_date", "time_slot", "business_hours"), ("form", "email", "dm", "sms", "json"),
      ("미성년자는 참가할 수 없습니다", "빚은 술은 두 주 뒤에 찾아가세요", "누룩은 저희가 준비합니다")),
    G("tea_ceremony_class", ("다도 교실 수강 신청", "차 문화 강좌 명단"), ("OO 다례원", "OO 차 문화원"),
      {"phone": 0.9, "email": 0.4, "birth_date": 0.3, "bank_account": 0.2}, {},
      ("amount", "course_code", "time_slot", "room_number"), ("form", "markdown", "band", "sms", "email"),
      ("한복이 없으면 편한 옷도 괜찮습니다", "다기는 빌려 드립니다", "수료식 때 찻자리를 엽니다")),
    G("pension_lump_sum", ("국민연금 반환일시금 청구", "출국 전 연금 환급 서류"), ("국민연금 OO지사", "외국인노동자 상담소"),
      {"phone": 0.8, "foreigner_registration": 0.9, "passport": 0.8, "bank_account": 0.7, "email": 0.3}, {"bank_account": ("환급 계좌",)},
      ("plain_amount", "receipt_number", "call_centre", "issue_date", "event_date"), ("form", "bilingual", "transcript", "scan", "email"),
      ("출국 예정일을 꼭 적어 주세요", "항공권 사본이 필요합니다", "해외 계좌로도 받을 수 있습니다")),
    G("parental_leave_benefit", ("육아휴직 급여 신청서", "육아휴직 확인서"), ("OO 고용센터", "OO 회사 인사팀"),
      {"phone": 0.9, "resident": 0.8, "bank_account": 0.8, "business_registration": 0.4, "birth_date": 0.4}, {"birth_date": ("자녀 생년월일",)},
      ("plain_amount", "receipt_number", "issue_date", "call_centre", "corporate_number"), ("form", "scan", "email", "xml", "sql"),
      ("휴직 시작일로부터 한 달 뒤에 신청할 수 있습니다", "사업주 확인서가 먼저 들어가야 합니다", "급여는 매달 나뉘어 나옵니다"), young=True),
    G("village_broadcast_request", ("마을 방송 요청", "이장 방송 부탁"), ("OO리 마을회관", "OO리 이장"),
      {"phone": 0.9, "bank_account": 0.2}, {},
      ("event_date", "time_slot", "amount", "office_main_phone"), ("elderly", "sticky", "sms", "transcript"),
      ("경운기 빌려 가신 분 돌려주세요", "내일 아침 소독차가 들어옵니다", "잃어버린 개를 찾습니다"), old=True, region="전라"),
    G("senior_hall_heating", ("경로당 난방비 지원 신청", "경로당 운영비 정산"), ("OO경로당", "OO군 노인회"),
      {"phone": 0.9, "resident": 0.4, "bank_account": 0.6}, {"bank_account": ("운영비 통장",)},
      ("plain_amount", "meter_reading", "org_account", "receipt_number", "event_date"), ("form", "ledger", "minutes", "elderly", "scan"),
      ("기름값 영수증을 붙여 주세요", "겨울 넉 달 지원됩니다", "회장 도장이 있어야 합니다"), old=True, region="경상"),
    G("ice_fishing_festival", ("빙어축제 얼음낚시 예약", "축제 체험권 예매"), ("OO 빙어축제 추진위", "OO군 관광과"),
      {"phone": 0.9, "birth_date": 0.3, "credit_card": 0.3}, {},
      ("ticket_number", "time_slot", "amount", "event_date", "temperature"), ("sms", "json", "form", "dm", "receipt"),
      ("얼음 두께가 20cm 넘어야 개장합니다", "낚싯대는 현장에서 팝니다", "아이들은 어른과 함께 들어가세요"), young=True, region="강원"),
    G("bungee_jump_waiver", ("번지점프 이용 서약서", "번지점프 예약 확인"), ("OO 번지점프장", "OO 레포츠"),
      {"phone": 0.9, "birth_date": 0.8, "email": 0.2}, {"phone": ("보호자 연락처",)},
      ("weight", "ticket_number", "amount", "time_slot", "call_centre"), ("form", "scan", "sms", "receipt", "json"),
      ("체중은 40kg 이상 100kg 이하만 됩니다", "심장 질환이 있으면 뛸 수 없습니다", "영상은 따로 사실 수 있어요")),
    G("shooting_range_visit", ("실탄 사격장 이용 신청", "사격장 방문자 서약"), ("OO 실내사격장", "OO 클레이 사격장"),
      {"phone": 0.9, "resident": 0.6, "birth_date": 0.5, "passport": 0.3, "driver_license": 0.3}, {"passport": ("외국인 여권번호",)},
      ("ticket_number", "amount", "serial_number", "time_slot", "office_main_phone"), ("form", "scan", "bilingual", "receipt", "xml"),
      ("신분증을 꼭 가져오세요", "음주 후에는 이용할 수 없습니다", "총기 번호는 직원이 기록합니다")),
    G("trampoline_park_waiver", ("트램펄린 파크 이용 동의서", "키즈 점프 파티 예약"), ("OO 점프파크", "트램폴린 OO점"),
      {"phone": 0.9, "birth_date": 0.8, "email": 0.2}, {"phone": ("보호자 연락처",), "birth_date": ("아이 생년월일",)},
      ("ticket_number", "time_slot", "amount", "coupon_code", "bib_number"), ("form", "json", "sms", "receipt", "dm"),
      ("전용 양말을 신어야 합니다", "한 칸에 한 명만 뛰어요", "입장 30분 전에 와 주세요"), young=True),
    G("darts_league", ("다트 리그 선수 등록", "다트 대회 대진 명단"), ("OO 다트펍", "소프트다트 OO리그"),
      {"phone": 0.9, "email": 0.4, "bank_account": 0.3, "birth_date": 0.2}, {},
      ("score", "amount", "event_date", "member_number", "coupon_code"), ("band", "markdown", "json", "dm", "notice"),
      ("레이팅은 최근 30경기 평균입니다", "팀은 네 명입니다", "상금은 대회 끝나고 바로 보냅니다")),
    G("park_golf_club", ("파크골프 동호회 가입", "파크골프 대회 조 편성"), ("OO 파크골프협회", "강변 파크골프장"),
      {"phone": 0.9, "birth_date": 0.6, "bank_account": 0.3}, {},
      ("score", "event_date", "amount", "time_slot", "org_account"), ("band", "notice", "elderly", "minutes", "form"),
      ("클럽은 하나만 씁니다", "조 편성은 추첨으로 합니다", "모자와 물을 챙기세요"), old=True, region="경상"),
    G("lifeguard_course", ("수상인명구조 강습 신청", "라이프가드 자격 과정"), ("OO 수영연맹", "OO 해양경찰 교육"),
      {"phone": 0.9, "birth_date": 0.7, "resident": 0.4, "email": 0.4}, {},
      ("course_code", "amount", "event_date", "score", "room_number"), ("form", "email", "markdown", "sms", "sql"),
      ("입수 테스트 400m를 통과해야 합니다", "실기 평가는 마지막 날입니다", "수료증은 우편으로 보냅니다")),
    G("tile_grout_work", ("줄눈 시공 견적", "욕실 줄눈 예약"), ("OO 줄눈 시공", "줄눈 전문 OO"),
      {"phone": 0.9, "bank_account": 0.3, "business_registration": 0.2}, {},
      ("room_number", "area_size", "amount", "event_date"), ("dm", "sms", "sticky", "receipt", "email"),
      ("시공 뒤 하루는 물을 쓰지 마세요", "색상은 샘플로 고르세요", "입주 청소 뒤에 하는 게 좋습니다")),
    G("military_academy_application", ("사관학교 입학 원서", "1차 시험 응시자 명단"), ("OO사관학교 입학처", "OO고 진학부"),
      {"phone": 0.9, "resident": 0.8, "email": 0.6, "birth_date": 0.5}, {"phone": ("보호자 휴대폰",)},
      ("receipt_number", "score", "event_date", "school_class", "office_main_phone"), ("form", "scan", "sql", "email", "xml"),
      ("1차 시험은 국어 영어 수학입니다", "체력 검정 기준표를 확인하세요", "신원 조사 동의서가 필요합니다"), young=True),
    G("tuition_instalment", ("등록금 분할납부 신청", "등록금 분납 확인"), ("OO대학교 재무팀", "OO대 학생지원처"),
      {"phone": 0.9, "email": 0.6, "bank_account": 0.7, "birth_date": 0.4}, {"bank_account": ("환불 받을 계좌",)},
      ("plain_amount", "virtual_account", "due_date", "receipt_number", "extension"), ("form", "email", "sql", "json", "sms"),
      ("분납은 네 번까지 됩니다", "한 번이라도 밀리면 제적될 수 있습니다", "장학금은 첫 회차에서 빼 드립니다")),
    G("army_buddies_association", ("전우회 회원 명부", "전우회 정기 모임 안내"), ("OO사단 전우회", "해병 OO기 동기회"),
      {"phone": 0.9, "birth_date": 0.4, "bank_account": 0.4, "email": 0.2}, {},
      ("amount", "event_date", "org_account", "bus_route"), ("band", "minutes", "markdown", "elderly", "notice"),
      ("모임은 부대 앞 식당에서 합니다", "부부 동반입니다", "돌아가신 전우 추모식도 합니다"), old=True),
    G("patriot_descendants", ("독립유공자 후손 등록 신청", "유족 보상금 청구"), ("OO 보훈지청", "독립운동 기념사업회"),
      {"phone": 0.9, "resident": 0.9, "bank_account": 0.6, "birth_date": 0.3}, {"bank_account": ("보상금 계좌",)},
      ("receipt_number", "registry_number", "call_centre", "issue_date", "plain_amount"), ("form", "scan", "transcript", "email", "xml"),
      ("가족관계 증명 서류가 필요합니다", "제적등본은 시청에서 뗍니다", "심사에 석 달쯤 걸립니다"), old=True),
    G("church_mission_trip", ("단기 선교 참가 신청", "선교팀 명단"), ("OO교회 선교부", "OO 청년부"),
      {"phone": 0.9, "passport": 0.9, "birth_date": 0.6, "email": 0.4, "bank_account": 0.3}, {},
      ("event_date", "amount", "org_account", "ticket_number"), ("form", "markdown", "band", "email", "yaml"),
      ("여권 만료일이 여섯 달 넘게 남아야 합니다", "예방접종 확인서를 내 주세요", "후원금은 선교부 통장으로 보냅니다")),
    G("church_bazaar", ("교회 바자회 물품 기증", "바자회 판매 정산"), ("OO교회 여전도회", "OO성당 자모회"),
      {"phone": 0.9, "bank_account": 0.4}, {},
      ("amount", "quantity", "org_account", "event_date"), ("ledger", "band", "notice", "sticky", "minutes"),
      ("수익금은 전액 이웃 돕기에 씁니다", "김치는 전날 담급니다", "옷은 세탁해서 가져와 주세요"), old=True),
    G("sutra_copying_group", ("사경 모임 신청", "사경 회향 명단"), ("OO사 신도회", "OO선원"),
      {"phone": 0.9, "birth_date": 0.6, "bank_account": 0.3}, {"birth_date": ("생년(축원용)",)},
      ("amount", "event_date", "org_account", "quantity"), ("form", "notice", "elderly", "band", "ledger"),
      ("사경지는 절에서 드립니다", "회향식은 초파일입니다", "가족 이름도 함께 적어 주세요"), old=True),
    G("prenatal_class", ("태교 교실 신청", "임산부 요가 수강"), ("OO보건소 모자보건실", "OO여성병원 문화센터"),
      {"phone": 0.9, "birth_date": 0.4, "email": 0.4, "resident": 0.3}, {},
      ("event_date", "course_code", "time_slot", "office_main_phone", "amount"), ("form", "sms", "band", "markdown", "json"),
      ("출산 예정일을 적어 주세요", "남편도 함께 오실 수 있어요", "엽산제를 나눠 드립니다")),
    G("blog_review_group", ("체험단 모집 신청", "블로그 리뷰어 선정"), ("OO 맛집 체험단", "OO 마케팅"),
      {"phone": 0.9, "email": 0.8, "bank_account": 0.3}, {},
      ("coupon_code", "event_date", "amount", "shared_mailbox", "ip_address"), ("json", "dm", "email", "form", "markdown"),
      ("방문 뒤 사흘 안에 글을 올려 주세요", "사진은 열 장 이상입니다", "내돈내산 표시는 하지 마세요")),
    G("sneaker_raffle", ("운동화 드로우 응모", "당첨자 수령 안내"), ("OO 스니커즈 편집숍", "OO 매장"),
      {"phone": 0.9, "email": 0.7, "birth_date": 0.5, "credit_card": 0.3}, {},
      ("ticket_number", "model_number", "amount", "coupon_code", "time_slot"), ("json", "sms", "dm", "form", "sql"),
      ("한 사람 한 번만 응모할 수 있습니다", "당첨되면 이틀 안에 결제하세요", "사이즈 교환은 안 됩니다"), young=True),
    G("plant_sharing", ("식물 나눔 신청", "다육이 나눔 후기"), ("식물 키우기 카페", "OO동 이웃 나눔"),
      {"phone": 0.9, "email": 0.2}, {},
      ("quantity", "time_slot", "tracking_number", "room_number"), ("band", "dm", "sms", "sticky"),
      ("분갈이는 하고 드립니다", "택배비만 보내 주세요", "삽목한 지 두 달 됐어요")),
    G("photocard_trade", ("포카 교환 구해요", "포토카드 판매 거래"), ("포카 교환방", "OO 팬 교환 카페"),
      {"phone": 0.7, "bank_account": 0.7, "email": 0.2}, {},
      ("amount", "tracking_number", "coupon_code", "quantity"), ("dm", "band", "sms", "sticky"),
      ("반택으로 보내 드려요", "탑로더에 넣어서 보냅니다", "선입금 확인 후 발송합니다"), young=True),
    G("game_account_trade", ("게임 계정 거래", "아이템 거래 중개"), ("계정 거래 중개소", "OO 게이머 카페"),
      {"phone": 0.7, "email": 0.8, "bank_account": 0.6, "birth_date": 0.3}, {},
      ("amount", "ip_address", "coupon_code", "serial_number", "order_number"), ("dm", "json", "email", "band", "sql"),
      ("2차 인증은 거래 후에 바꾸세요", "중개 수수료는 판매자가 냅니다", "캐릭터 레벨 사진 올려 주세요"), young=True),
    G("vending_machine_round", ("자판기 위탁 관리 계약", "자판기 매출 정산"), ("OO 자판기 관리", "OO 벤딩"),
      {"phone": 0.9, "business_registration": 0.6, "bank_account": 0.6}, {},
      ("serial_number", "plain_amount", "contract_number", "meter_reading", "percentage"), ("ledger", "form", "pipe", "email", "sticky"),
      ("동전은 주 두 번 수거합니다", "고장 나면 기계 옆 번호로 전화 주세요", "수익은 반씩 나눕니다")),
    G("dairy_door_seller", ("방문 판매 매니저 위촉", "유제품 정기 배달 고객 명단"), ("OO 유업 OO점", "OO 발효유 대리점"),
      {"phone": 0.9, "resident": 0.5, "bank_account": 0.7, "credit_card": 0.2}, {"bank_account": ("수수료 입금 계좌",)},
      ("contract_number", "percentage", "room_number", "plain_amount", "quantity"), ("form", "ledger", "pipe", "sms", "markdown"),
      ("전동카트는 회사에서 빌려줍니다", "배달은 아침 열 시 전에 끝납니다", "고객이 이사 가면 해지됩니다")),
    G("kids_cooking_class", ("어린이 요리교실 신청", "키즈 쿠킹 클래스 명단"), ("OO 어린이 요리학원", "OO 백화점 문화센터"),
      {"phone": 0.9, "birth_date": 0.8, "email": 0.3}, {"phone": ("부모님 연락처",), "birth_date": ("아이 생년월일",)},
      ("course_code", "amount", "time_slot", "room_number", "coupon_code"), ("form", "band", "sms", "markdown", "json"),
      ("알레르기가 있으면 꼭 적어 주세요", "앞치마와 두건을 챙겨 주세요", "만든 음식은 포장해 드려요"), young=True),
    G("safety_experience_centre", ("안전체험관 단체 예약", "체험관 개인 예약"), ("OO 안전체험관", "OO 소방안전교육관"),
      {"phone": 0.9, "birth_date": 0.5, "email": 0.4}, {},
      ("ticket_number", "time_slot", "event_date", "office_main_phone", "school_class"), ("form", "json", "sms", "email", "markdown"),
      ("지진 체험은 초등학생부터 됩니다", "운동화를 신고 오세요", "단체는 스무 명까지 받습니다"), young=True),
    G("growth_clinic", ("성장클리닉 초진 예약", "성장 호르몬 치료 상담"), ("OO 소아청소년과", "OO 성장클리닉"),
      {"phone": 0.9, "birth_date": 0.9, "resident": 0.4, "credit_card": 0.2}, {"birth_date": ("아이 생년월일",), "phone": ("보호자 휴대폰",)},
      ("receipt_number", "weight", "amount", "event_date", "office_main_phone"), ("form", "transcript", "sms", "xml", "email"),
      ("뼈 나이 검사는 엑스레이로 합니다", "주사는 매일 밤 자기 전에 놓습니다", "부모님 키도 적어 주세요"), young=True),
    G("abandoned_car_report", ("방치 차량 신고", "무단 방치 자동차 민원"), ("OO구 교통행정과", "OO동 주민센터"),
      {"phone": 0.9, "email": 0.3}, {"phone": ("신고인 연락처",)},
      ("vehicle_plate", "parcel_lot", "receipt_number", "event_date", "office_main_phone"), ("form", "email", "xml", "sms", "transcript"),
      ("번호판이 떼어진 채로 석 달째입니다", "타이어가 다 빠져 있습니다", "처리 결과를 문자로 받고 싶습니다")),
    G("illegal_dumping_reward", ("쓰레기 무단투기 신고 포상금 청구", "무단투기 신고서"), ("OO구 청소행정과", "OO시 자원순환과"),
      {"phone": 0.9, "resident": 0.6, "bank_account": 0.7}, {"bank_account": ("포상금 받을 계좌",)},
      ("receipt_number", "vehicle_plate", "parcel_lot", "plain_amount", "event_date"), ("form", "scan", "email", "xml", "sql"),
      ("투기 장면 사진을 첨부합니다", "포상금은 과태료 부과 뒤에 나옵니다", "같은 사람을 여러 번 봤습니다")),
    G("streetlight_repair_request", ("보안등 고장 신고", "가로등 수리 요청"), ("OO구 도로과", "OO읍 사무소"),
      {"phone": 0.9, "email": 0.2}, {"phone": ("신고자 휴대폰",)},
      ("serial_number", "parcel_lot", "receipt_number", "office_main_phone", "event_date"), ("form", "sms", "xml", "transcript", "elderly"),
      ("골목이 너무 어두워 아이들이 무서워합니다", "전봇대에 붙은 번호를 적었습니다", "깜빡거리다 아예 꺼졌어요")),
    G("licence_aptitude_renewal", ("운전면허 적성검사 갱신", "면허 갱신 대리 신청"), ("OO 운전면허시험장", "OO경찰서 민원실"),
      {"phone": 0.9, "driver_license": 1.0, "resident": 0.6, "birth_date": 0.3}, {},
      ("receipt_number", "amount", "due_date", "call_centre", "issue_date"), ("form", "scan", "transcript", "sms", "elderly"),
      ("사진은 6개월 안에 찍은 것으로 가져오세요", "건강검진 결과가 있으면 신체검사를 생략합니다", "기간을 넘기면 과태료가 있습니다"), old=True),
    G("stationery_tab", ("문방구 외상 장부", "학용품 단체 주문"), ("OO 문구", "학교 앞 OO 문방구"),
      {"phone": 0.9, "bank_account": 0.3, "business_registration": 0.2}, {"phone": ("엄마 번호",)},
      ("amount", "quantity", "barcode", "school_class"), ("ledger", "sticky", "sms", "receipt"),
      ("외상은 월말에 받습니다", "준비물 목록은 학교에서 받아 왔어요", "낱개로도 팝니다"), young=True),
    G("comic_cafe_membership", ("만화카페 정기권 등록", "만화카페 회원 가입"), ("OO 만화카페", "툰 라운지 OO점"),
      {"phone": 0.9, "birth_date": 0.5, "email": 0.3, "credit_card": 0.2}, {},
      ("member_number", "amount", "business_hours", "room_number", "coupon_code"), ("form", "json", "receipt", "sms", "dm"),
      ("음료는 한 잔 무료입니다", "신간은 금요일에 들어옵니다", "정기권은 멈출 수 없습니다"), young=True),
)

FORMS = ("form", "scan", "fullwidth", "bilingual", "yaml", "xml", "sql", "markdown", "pipe", "band", "dm", "transcript",
         "voicemail", "email", "sms", "notice", "receipt", "ledger", "sticky", "minutes", "elderly", "json")
# Forms any genre is written in now and then, beside its own.
ANY_GENRE_FORMS = ("yaml", "xml", "pipe", "voicemail", "bilingual", "fullwidth", "minutes", "sticky", "markdown", "json")

# Kinds any genre may ask for now and then, so that every kind reaches every form.
NOW_AND_THEN = {"email": 0.1, "birth_date": 0.1, "bank_account": 0.08, "driver_license": 0.15, "passport": 0.15,
                "foreigner_registration": 0.14, "business_registration": 0.12, "credit_card": 0.14, "resident": 0.07}

# --------------------------------------------------------------------------- a person's fields


def _label_for(r: random.Random, genre: Genre, kind: str, w: labelled.Written) -> str:
    if w.writing == "safe_050":
        return r.choice(("안심번호", "가상번호"))
    if w.writing.startswith("landline"):
        return r.choice(("집 전화", "자택 번호", "집 번호"))
    own = genre.labels.get(kind, ())
    return r.choice(own) if own and r.random() < 0.5 else r.choice(LABELS[kind])


def person(r: random.Random, genre: Genre, fewer: bool = False) -> list[Field]:
    """A person's name, then the values the genre asks of them in the order of KINDS."""
    fields = [Field(r.choice(("성명", "이름", "신청자", "성 명", "대표자")), "name", text=person_name(r))]
    kinds = {k for k, p in genre.kinds.items() if r.random() < p * (0.6 if k == "phone" else 1)}
    kinds |= {k for k, p in NOW_AND_THEN.items() if r.random() < p * (0.6 if fewer else 1)}
    child = genre.young and r.random() < 0.5
    for kind in sorted(kinds or {"phone"}, key=KINDS.index):
        bank = r.choice(tuple(BANKS)) if kind == "bank_account" else ""
        w = value_of(r, kind, child, genre.old, bank, work=r.random() < 0.12)
        fields.append(Field(_label_for(r, genre, kind, w), r.choice(KEYS[kind]), kind=kind, written=w, bank=bank))
    return fields


def look_alikes(r: random.Random, genre: Genre, count: int) -> list[Field]:
    return look_alike_fields(r, LOOK_ALIKES, genre.look_alikes, count, 0.4)


# Numbers of the organisation itself: the same on every row, so never a column of a roster.
ORGANISATION_WIDE = ("office_main_phone", "call_centre", "fax", "extension", "public_hotline", "org_account",
                     "virtual_account", "corporate_number", "shared_mailbox", "business_hours", "bus_route")


def row_look_alike(r: random.Random, genre: Genre) -> Field:
    return shared_row_look_alike(r, genre.look_alikes, LOOK_ALIKES, ORGANISATION_WIDE)


SHOWN_TO_A_GROUP = ("phone", "email", "bank_account", "birth_date")
TOWNS = ("해남", "고창", "상주", "청송", "영동", "괴산", "평창", "정선", "인제", "완도", "통영", "남해", "하동", "구례",
         "서귀포", "예산", "부여", "태안", "양평", "가평", "동해", "삼척", "문경", "김천")


def _day(r: random.Random) -> str:
    y, m, d = corpus.random_date(r, 2026, 2026)
    return r.choice((f"{y}. {m}. {d}.", f"{y}-{m:02d}-{d:02d}", f"{m}월 {d}일"))


class _Page(Page):
    def __init__(self, genre: str, wide: bool = False) -> None:
        super().__init__(genre, PART, _SAYINGS, full_width, wide, OWNER_AFTER, 0.1)

    def keyed(self, f: Field, situation: str, frame: str) -> None:
        """A value under its key, or a look-alike under its own, in an export."""
        if f.kind:
            self.field(f, situation, f.key, frame)
        else:
            self.field(f, "", "", frame)


# --------------------------------------------------------------------------- forms on paper


def write_form(r: random.Random, page: _Page, genre: Genre, form: str) -> None:
    """A filled-in form: title, one or two people's fields, the organisation's own numbers."""
    page.add(f"{r.choice(genre.titles)}\n" + r.choice(("", f"[{r.choice(genre.orgs)}]\n", "-" * 24 + "\n", "\n")))
    glue = r.choice((": ", " : ", "：", "\t", " ☞ ", "   ", " - "))
    for who in range(1 if r.random() < 0.7 else 2):
        if who:
            page.add(r.choice(("\n<보호자>\n", "\n<배우자>\n", "\n<대리인>\n", "\n<동행인>\n")))
        for f in person(r, genre):
            if not f.kind:
                page.add(f"{f.label}{glue}{f.text}\n")
                continue
            label = f.label
            if form == "bilingual":
                label = EN_LABELS[f.kind] if r.random() < 0.35 else f"{f.label} / {EN_LABELS[f.kind]}"
            if form == "scan":
                if r.random() < 0.3:  # the label printed in a box above the handwriting
                    page.add(f"{label}\n" + r.choice(("", " ", "   ")))
                    page.bank_then(f, "label_above", label, "scan")
                    page.add("\n")
                    continue
                if r.random() < 0.45:
                    f.written = scanned(r, f.written, SCANNED_AS)
                if r.random() < 0.3:  # the scanner dropped the spaces inside the label
                    label = label.replace(" ", "")
            page.after_label(r, f, "label_punct", label, form, glue)
            page.add("\n")
    page.add("\n")
    for f in look_alikes(r, genre, r.randint(2, 4)):
        page.look_alike_line(f, glue=glue)
    page.add(r.choice(genre.lines) + "\n")
    if r.random() < 0.5:
        page.add(f"{_day(r)}  {r.choice(('신청인', '작성자', '동의자', '청구인'))} {r.choice(('(서명)', '(인)', '_______'))}\n")


# --------------------------------------------------------------------------- exports


def write_yaml(r: random.Random, page: _Page, genre: Genre) -> None:
    """A YAML file an office's small program keeps: people as a list, the office's numbers apart."""
    page.add(f"# {genre.name}.yml\norganisation:\n  name: {r.choice(genre.orgs)}\n")
    for f in look_alikes(r, genre, r.randint(1, 2)):
        page.add(f"  {f.key}: ")
        page.keyed(f, "", "yaml")
        page.add("\n")
    page.add("people:\n")
    for _ in range(r.randint(1, 3)):
        fields = person(r, genre, fewer=True)
        page.add(f"  - name: {fields[0].text}\n")
        for f in fields[1:]:
            quote = '"' if r.random() < 0.4 else ""
            page.add(f"    {f.key}: {quote}")
            if f.kind == "bank_account":
                page.add(f"{f.bank} ")
                page.field(f, "bank_name", f.bank, "yaml")
            else:
                page.keyed(f, "yaml_key", "yaml")
            page.add(f"{quote}\n")


def write_xml(r: random.Random, page: _Page, genre: Genre) -> None:
    """Records as an office's system exports them: one element a field."""
    page.add('<?xml version="1.0" encoding="UTF-8"?>\n<records>\n')
    for _ in range(r.randint(1, 3)):
        fields = person(r, genre, fewer=True) + look_alikes(r, genre, r.randint(1, 2))
        page.add(f"  <record id=\"{r.randrange(1, 999)}\">\n")
        for f in fields:
            if not f.kind and not f.category:
                page.add(f"    <{f.key}>{f.text}</{f.key}>\n")
                continue
            page.add(f"    <{f.key}>")
            page.keyed(f, "xml_tag", "xml")
            page.add(f"</{f.key}>\n")
        page.add("  </record>\n")
    page.add("</records>\n")


def write_sql(r: random.Random, page: _Page, genre: Genre) -> None:
    """Rows inserted by a migration script: a column list, then the values in order."""
    rows = [person(r, genre, fewer=True) for _ in range(r.randint(1, 4))]
    kinds = [k for k in KINDS if any(f.kind == k for row in rows for f in row)][:5]
    extra = row_look_alike(r, genre)
    keys = {k: next(f.key for row in rows for f in row if f.kind == k) for k in kinds}
    table = genre.name.split("_")[0] + "_apply"
    page.add(f"INSERT INTO {table} (name, " + ", ".join(keys[k] for k in kinds) + f", {extra.key}) VALUES\n")
    for i, row in enumerate(rows):
        by_kind = {f.kind: f for f in row if f.kind}
        page.add(f"  ('{row[0].text}'")
        for k in kinds:
            f = by_kind.get(k)
            if f is None:
                page.add(", NULL")
                continue
            page.add(", '")
            page.field(f, "sql_column", keys[k], "sql")
            page.add("'")
        page.add(", '")
        page.field(Field(extra.label, extra.key, category=extra.category, text=LOOK_ALIKES[extra.category].make(r)), "", "", "sql")
        page.add("')" + (",\n" if i < len(rows) - 1 else ";\n"))


def write_markdown(r: random.Random, page: _Page, genre: Genre) -> None:
    """A table pasted into a wiki or a notes app: a header row, one person a row."""
    rows = [person(r, genre, fewer=True) for _ in range(r.randint(2, 6))]
    kinds = [k for k in KINDS if any(f.kind == k for row in rows for f in row)][:4] or ["phone"]
    extra = row_look_alike(r, genre)
    heads = [next((f.label for row in rows for f in row if f.kind == k), LABELS[k][0]) for k in kinds]
    page.add(f"### {r.choice(genre.titles)}\n\n| 번호 | 이름 | " + " | ".join(heads) + f" | {extra.label} |\n")
    page.add("|---" * (len(heads) + 3) + "|\n")
    for i, row in enumerate(rows, 1):
        by_kind = {f.kind: f for f in row if f.kind}
        page.add(f"| {i} | {row[0].text} |")
        for k, head in zip(kinds, heads):
            f = by_kind.get(k)
            page.add(" ")
            if f is not None:
                if f.kind == "bank_account":
                    page.add(f"{f.bank} ")
                page.field(f, "column", head, "markdown")
            page.add(" |")
        page.add(" ")
        page.field(Field(extra.label, extra.key, category=extra.category, text=LOOK_ALIKES[extra.category].make(r)), "", "", "markdown")
        page.add(" |\n")


def write_pipe(r: random.Random, page: _Page, genre: Genre) -> None:
    """Records an old point-of-sale or payroll program writes: KEY=value fields between bars."""
    for _ in range(r.randint(2, 5)):
        fields = person(r, genre, fewer=True) + look_alikes(r, genre, 1)
        page.add(f"{r.choice(('REC', 'ROW', 'D'))}{r.randrange(1, 999):03d}|NAME={fields[0].text}")
        for f in fields[1:]:
            key = f.key.upper()
            page.add(f"|{key}=")
            if f.kind:
                page.field(f, "pipe_key", key, "pipe")
            else:
                page.field(f, "", "", "pipe")
        page.add("|\n")


def write_json(r: random.Random, page: _Page, genre: Genre) -> None:
    """An app's response body, pretty-printed."""
    page.add("{\n  \"result\": \"SUCCESS\",\n  \"data\": [\n")
    count = r.randint(1, 3)
    for i in range(count):
        fields = person(r, genre, fewer=True) + look_alikes(r, genre, r.randint(1, 2))
        page.add("    {\n")
        for j, f in enumerate(fields):
            page.add(f"      \"{f.key}\": \"")
            if f.kind or f.category:
                page.keyed(f, "json_key", "json")
            else:
                page.add(f.text)
            page.add("\"" + ("," if j < len(fields) - 1 else "") + "\n")
        page.add("    }" + ("," if i < count - 1 else "") + "\n")
    page.add("  ]\n}\n")


# --------------------------------------------------------------------------- messages


BAND_NICKS = ("총무", "회장님", "막내", "들꽃", "해바라기", "산들바람", "OO엄마", "영희씨", "큰형님", "새싹")


def write_band(r: random.Random, page: _Page, genre: Genre) -> None:
    """A community band's post by its organiser and members' comments giving their details."""
    leader = only(person(r, genre, fewer=True), SHOWN_TO_A_GROUP)
    page.add(f"{r.choice(genre.orgs)} 밴드\n{leader[0].text} · {_day(r)} {clock(r)}\n[{r.choice(('공지', '모집', '안내', '정산'))}] "
             f"{r.choice(genre.titles)}\n{r.choice(genre.lines)}\n")
    for f in look_alikes(r, genre, r.randint(1, 2)):
        page.say(r, f, "", "band_post")
        page.add("\n")
    for f in leader[1:2]:
        page.add("문의는 저한테 주세요. ")
        page.tell(r, f, leader[0].text, "band_post")
        page.add("\n")
    page.add(f"\n댓글 {r.randint(2, 30)}\n")
    for _ in range(r.randint(1, 4)):
        fields = only(person(r, genre, fewer=True), SHOWN_TO_A_GROUP)
        page.add(f"{fields[0].text if r.random() < 0.6 else r.choice(BAND_NICKS)} : {r.choice(('참석합니다 ', '저도요 ', '신청이요 ', ''))}")
        for f in fields[1:2]:
            if r.random() < 0.25:
                f.written = posted(f.written)
            page.tell(r, f, fields[0].text, "band_comment", genre.region if r.random() < 0.5 else "표준")
        page.add(r.choice(("", " ㅎㅎ", " 감사해요", " 🙏")) + "\n")


def write_dm(r: random.Random, page: _Page, genre: Genre) -> None:
    """Direct messages between a buyer or applicant and a seller: short lines, bare numbers."""
    me = only(person(r, genre, fewer=True), SHOWN_TO_A_GROUP + ("credit_card", "resident", "business_registration"))
    other = r.choice(genre.orgs)
    page.add(f"@{other.replace(' ', '_')} 님과의 대화\n")
    page.add(f"나: {r.choice(('안녕하세요 문의드려요', '아직 가능한가요?', '주문할게요', 'DM 드려요'))}\n")
    page.add(f"{other}: {r.choice(genre.lines)}\n")
    for f in me[1:]:
        page.add("나: ")
        if speaks_for_itself(f) and r.random() < 0.4:
            page.field(f, "no_label", "", "dm")
        else:
            page.tell(r, f, me[0].text, "dm", genre.region if r.random() < 0.4 else "표준")
        page.add("\n")
    for f in look_alikes(r, genre, r.randint(1, 3)):
        page.add(f"{other}: ")
        page.say(r, f, "", "dm")
        page.add("\n")
    page.add(f"나: {r.choice(DIALECT_ENDINGS[genre.region if r.random() < 0.6 else '표준'])}\n")


# What follows a number read out in Hangul: never a syllable that is also a digit.
AFTER_SPOKEN = (" 입니다", " 요", "", " 맞아요", "...", " 맞고요")


def write_transcript(r: random.Random, page: _Page, genre: Genre) -> None:
    """A call turned into text by speech recognition: the agent asks, the caller says it."""
    me = person(r, genre, fewer=True)
    org = r.choice(genre.orgs)
    region = genre.region if r.random() < 0.6 else "표준"
    page.add(f"## 상담 녹취 ({org}, {_day(r)} {clock(r)})\nA: 네 {org}입니다 무엇을 도와드릴까요\n"
             f"B: {r.choice(genre.titles)} 때문에 전화했는데요\nA: 본인 확인 먼저 할게요 성함이요\nB: {me[0].text}이요\n")
    for f in me[1:]:
        if r.random() < 0.45:
            f.written = said(r, f.written)
        page.add(f"A: {f.label}{r.choice((' 불러 주시겠어요', ' 말씀해 주세요', ' 확인할게요'))}\nB: ")
        if f.kind == "bank_account":
            page.add(f"{f.bank} ")
        page.field(f, "asked_before", f.label, "transcript")
        page.add(r.choice(AFTER_SPOKEN if f.written.writing == "hangul_numerals" else (" 입니다", "요", "", " 이에요")) + "\n")
    for f in look_alikes(r, genre, r.randint(1, 3)):
        page.add("A: ")
        page.say(r, f, "", "transcript")
        page.add("\n")
    page.add(f"B: {r.choice(DIALECT_ENDINGS[region])}\n")


def write_voicemail(r: random.Random, page: _Page, genre: Genre) -> None:
    """A voice message turned into text: the caller leaves a number or two to call back."""
    me = only(person(r, genre, fewer=True), ("phone", "bank_account", "birth_date", "email"))
    page.add(f"[음성메시지] {_day(r)} {clock(r)} · {r.randint(0, 1)}분 {r.randint(5, 59)}초\n"
             f"\"여보세요 {r.choice(genre.orgs)} 맞죠? 저 {me[0].text}인데요 {r.choice(genre.titles)} 건으로 전화드렸어요. ")
    region = genre.region if r.random() < 0.5 else "표준"
    for f in me[1:]:
        if r.random() < 0.5:
            f.written = said(r, f.written)
        if f.written.writing == "hangul_numerals":
            page.add(f"{f.label} ")
            page.bank_then(f, "inline", f.label, "voicemail")
            page.add(r.choice(AFTER_SPOKEN[:2] + (" 로 연락 주세요", " 로 부탁드려요")) + ". ")
            continue
        page.tell(r, f, me[0].text, "voicemail", region)
        page.add(". ")
    for f in look_alikes(r, genre, 1):
        page.say(r, f, "", "voicemail")
        page.add(". ")
    page.add(f"{r.choice(DIALECT_ENDINGS[region])}\"\n")


def write_email(r: random.Random, page: _Page, genre: Genre) -> None:
    me = person(r, genre)
    name = me[0].text
    page.add(f"Subject: {r.choice(('', 'Fwd: ', '[신청] ', '회신: '))}{r.choice(genre.titles)} ({name})\n"
             f"To: {r.choice(genre.orgs)}\n\n안녕하세요, {r.choice(genre.titles)} 건으로 메일 드립니다.\n{r.choice(genre.lines)}\n")
    closing = [f for f in me[1:] if f.kind in ("phone", "email") and r.random() < 0.7]
    for f in me[1:]:
        if f not in closing:
            page.tell(r, f, name, "email")
            page.add(".\n")
    for f in look_alikes(r, genre, r.randint(1, 2)):
        page.say(r, f, "", "email")
        page.add(".\n")
    page.add(f"감사합니다.\n\n--\n{name}\n")
    for f in closing:
        cue = r.choice(("Mobile. ", "M. ", "휴대폰 ", "📱 ")) if f.kind == "phone" else r.choice(("Email. ", "📧 ", "메일 "))
        page.add(cue)
        page.field(f, "signature", cue.strip(), "email_signature")
        page.add("\n")


def write_sms(r: random.Random, page: _Page, genre: Genre) -> None:
    """An office's text, and the reply to it."""
    me = person(r, genre, fewer=True)
    org = r.choice(genre.orgs)
    page.add(r.choice(("[Web발신]\n", "", "(알림) ")) + f"[{org}] {veiled(me[0].text) if r.random() < 0.5 else me[0].text}님, "
             f"{r.choice(genre.titles)} 관련 안내드립니다.\n")
    for f in look_alikes(r, genre, r.randint(1, 3)):
        page.look_alike_line(f, lead=r.choice(("▶ ", "- ", "· ")))
    for f in me[1:]:
        page.add(r.choice(("▶ ", "- ", "· ")))
        page.after_label(r, f, "label_punct", f.label, "sms")
        page.add("\n")
    page.add(r.choice(genre.lines) + "\n")
    if r.random() < 0.5:
        page.add(f"\n↳ 답장: {r.choice(('번호 바뀌었어요', '이쪽으로 연락 주세요', '아들 번호로 해 주세요'))} ")
        page.field(Field("", "", kind="phone", written=cell(r, genre.old)), "no_label", "", "sms_reply")
        page.add(r.choice(("", " 이요", " 입니다")) + "\n")


def write_notice(r: random.Random, page: _Page, genre: Genre) -> None:
    """A list posted for everyone: names veiled, numbers starred in the middle."""
    page.add(f"<< {r.choice(genre.titles)} >>  {r.choice(genre.orgs)}\n")
    for i in range(r.randint(3, 8)):
        fields = person(r, genre, fewer=True)
        page.add(f"{i + 1:>2}) {veiled(fields[0].text)}  ")
        for f in fields[1:3]:
            if r.random() < 0.45:
                f.written = posted(f.written)
            page.after_label(r, f, "label_space", f.label, "notice", " ")
            page.add("  ")
        la = row_look_alike(r, genre)
        page.add(f"{la.label} ")
        page.field(la, "", "", "notice")
        page.add("\n")
    for f in look_alikes(r, genre, 2):
        page.look_alike_line(f, lead="* ")


def write_receipt(r: random.Random, page: _Page, genre: Genre) -> None:
    """A card slip: the shop's own numbers on top, the customer's below."""
    page.add(f"{'=' * 26}\n{r.choice(genre.orgs)}\n대표자 {person_name(r)}  사업자번호 ")
    page.field(Field("사업자번호", "bizno", kind="business_registration", written=business(r)), "label_space", "사업자번호", "receipt")
    page.add("\n전화 ")
    page.field(Field("전화", "tel", category="office_main_phone", text=_switchboard(r)), "", "", "receipt")
    page.add(f"\n{_day(r)} {r.randrange(8, 23):02d}:{r.randrange(60):02d}\n{'-' * 26}\n")
    for f in look_alikes(r, genre, r.randint(2, 3)):
        page.look_alike_line(f, glue="   ")
    for f in person(r, genre, fewer=True)[1:]:
        page.after_label(r, f, "label_punct", f"구매자 {f.label}", "receipt")
        page.add("\n")
    if r.random() < 0.6:
        page.add("카드 ")
        page.field(Field("카드", "card", kind="credit_card", written=card(r, slip=True)), "label_space", "카드", "receipt")
        page.add("\n유효기간 ")
        page.field(Field("유효기간", "exp", category="card_expiry", text=LOOK_ALIKES["card_expiry"].make(r)), "", "", "receipt")
        page.add("\n승인 ")
        page.field(Field("승인", "approval", category="approval_number", text=nums(r, 8)), "", "", "receipt")
        page.add(f"\n{r.choice(('일시불', '2개월', '3개월 무이자'))}\n")
    page.add("이용해 주셔서 감사합니다\n")


LEDGER_CATEGORIES = ("amount", "plain_amount", "weight", "quantity", "event_date", "time_slot", "area_size", "score", "room_number")


def write_ledger(r: random.Random, page: _Page, genre: Genre) -> None:
    """A notebook ledger: date, name, a one-word cue where a number alone says nothing."""
    page.add(r.choice((f"{r.choice(genre.titles)}\n", f"*{r.choice(genre.orgs)} 장부*\n", "")))
    sep = r.choice((" ", "  ", " | ", ", ", " ~ "))
    for _ in range(r.randint(3, 6)):
        fields = person(r, genre, fewer=True)
        page.add(f"{r.randrange(1, 13)}.{r.randrange(1, 29)}{sep}{fields[0].text}")
        for f in fields[1:]:
            page.add(sep)
            if f.kind == "bank_account":
                page.add(f"{f.bank} ")
                page.field(f, "bank_name", f.bank, "ledger")
            elif speaks_for_itself(f) and r.random() < 0.6:
                page.field(f, "no_label", "", "ledger")
            else:
                cue = r.choice(CUES[f.kind])
                page.add(f"{cue} ")
                page.field(f, "short_cue", cue, "ledger")
        cat = r.choice([c for c in genre.look_alikes if c in LEDGER_CATEGORIES] or ["amount"])
        page.add(sep)
        page.field(Field("", "", category=cat, text=LOOK_ALIKES[cat].make(r)), "", "", "ledger")
        page.add(r.choice(("", " 입금", " 외상", " 완", " 보류", " 현금")) + "\n")


def write_sticky(r: random.Random, page: _Page, genre: Genre) -> None:
    """Sticky notes on a counter: a name, then values behind short cues or before whose they are."""
    page.add(r.choice(("📌 메모\n", "[포스트잇]\n", "※ 연락 올 분\n", "")))
    for _ in range(r.randint(2, 4)):
        fields = person(r, genre, fewer=True)
        page.add(f"{fields[0].text}{r.choice((' 님', ' 씨', ' 어머님', ' 사장님', ''))}{r.choice((' > ', ' ', ' / '))}")
        for f in fields[1:]:
            if f.kind in OWNER_AFTER and r.random() < 0.35:
                after = r.choice(OWNER_AFTER[f.kind])
                page.bank_then(f, "trailing", after, "sticky")
                page.add(f" {after}")
            else:
                cue = r.choice(CUES[f.kind])
                page.add(f"{cue}{':' if r.random() < 0.3 else ''} ")
                page.bank_then(f, "short_cue", cue, "sticky")
            page.add(r.choice((" ", ", ", " / ")))
        la = look_alikes(r, genre, 1)[0]
        page.add(f"{la.label} ")
        page.field(la, "", "", "sticky")
        page.add(r.choice(("", " 꼭", " 재확인", " 오후에")) + "\n")


def write_minutes(r: random.Random, page: _Page, genre: Genre) -> None:
    """Minutes of a committee or club meeting: who attended, what was decided, who does it."""
    page.add(f"{r.choice(genre.orgs)} 회의 결과\n날짜: {_day(r)} {clock(r)}\n")
    people = [only(person(r, genre, fewer=True), SHOWN_TO_A_GROUP) for _ in range(r.randint(2, 4))]
    page.add("참석자: " + ", ".join(p[0].text for p in people) + f" (총 {r.randint(5, 40)}명)\n\n")
    for i, p in enumerate(people, 1):
        role = r.choice(("총무", "회계", "간사", "연락책", "접수 담당"))
        page.add(f"{i}) {r.choice(genre.lines)}\n   → {role} {p[0].text}")
        for f in p[1:]:
            if f.kind == "phone" and speaks_for_itself(f) and r.random() < 0.5:
                page.add(" (")
                page.field(f, "no_label", "", "minutes")
                page.add(")")
            else:
                page.add(", ")
                page.after_label(r, f, "label_space", f.label, "minutes", " ")
        page.add("\n")
    for f in look_alikes(r, genre, r.randint(1, 3)):
        page.add("   → 결정: ")
        page.say(r, f, "", "minutes")
        page.add("\n")
    page.add("다음 모임: ")
    page.field(Field("다음 모임", "next", category="event_date", text=_ahead(r)), "", "", "minutes")
    page.add("\n")


def write_elderly(r: random.Random, page: _Page, genre: Genre) -> None:
    """A text typed by an older person: few spaces, digits one by one or in Hangul."""
    me = person(r, genre, fewer=True)
    page.add(f"{r.choice(('안녕하심니까', '수고만으심니다', '문자드려요', '접니다'))}{r.choice(('..', '^^', '!!', ''))}"
             f"{me[0].text}{r.choice(('입니다', '이에여', '요', ''))}\n")
    for f in me[1:]:
        x = r.random()
        f.written = one_by_one(f.written) if x < 0.3 else said(r, f.written) if x < 0.45 else f.written
        label = f.label.replace(" ", "")
        glue = (topic(label), ' ', '..') if f.written.writing == "hangul_numerals" else (topic(label), '', ' ', '..')
        page.add(f"{label}{r.choice(glue)}")
        page.bank_then(f, "label_tight", label, "elderly")
        page.add(r.choice(AFTER_SPOKEN if f.written.writing == "hangul_numerals" else ("임니다", "..", " 이에여", "요", "")) + "\n")
    for f in look_alikes(r, genre, r.randint(1, 2)):
        page.say(r, f, "", "elderly")
        page.add("\n")
    page.add(r.choice(("손녀가쳐줌", "부탁함니다", "고마워요^^", "모르면전화줘요", "며느리가보냄")) + "\n")


WRITERS = {"yaml": write_yaml, "xml": write_xml, "sql": write_sql, "markdown": write_markdown, "pipe": write_pipe,
           "json": write_json, "band": write_band, "dm": write_dm, "transcript": write_transcript,
           "voicemail": write_voicemail, "email": write_email, "sms": write_sms, "notice": write_notice,
           "receipt": write_receipt, "ledger": write_ledger, "sticky": write_sticky, "minutes": write_minutes,
           "elderly": write_elderly}
PAPER = ("form", "scan", "fullwidth", "bilingual")


def generate(count: int = 1500, seed: int = 1) -> list:
    """`count` documents of the part, each made from the seed and its index alone."""
    return documents(count, seed, _document)


def _document(seed: int, index: int) -> labelled.Document:
    r = random.Random(f"{PART}:{seed}:{index}")
    genre = in_town(r, GENRES[index % len(GENRES)] if index < len(GENRES) else r.choice(GENRES), TOWNS)
    form = r.choice(genre.forms) if r.random() < 0.85 else r.choice(ANY_GENRE_FORMS)
    page = _Page(genre.name, wide=form == "fullwidth")
    if form in PAPER:
        write_form(r, page, genre, form)
    else:
        WRITERS[form](r, page, genre)
    if not page.values:  # every document holds a person's value: a line that asks to be called back
        page.add(r.choice(("회신 바랍니다 ", "연락 주실 곳 ")))
        page.field(Field("", "", kind="phone", written=cell(r)), "no_label", "", "postscript")
        page.add("\n")
    if not page.negatives:  # and an organisation's line beside it
        page.add("대표전화 ")
        page.field(Field("대표전화", "tel", category="office_main_phone", text=_switchboard(r)), "", "", "postscript")
        page.add("\n")
    doc = page.document()
    doc.style = form
    return doc
