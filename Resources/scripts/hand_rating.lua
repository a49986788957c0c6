--[[
Hand-strength script: rates a whole hand by the best grouping it allows.

Called by the table screen through the native script bridge (LuaJIT: the
script uses its bit operations), on the main thread, each time the player
throws a card, so its worst case matters more than its mean: the search
below is bounded (see "Search") and bench/scripts/bench_hand_rating
measures the slowest hands it meets. All
scripts share one Lua state, so everything here is local except the globals
the bridge calls:

  checkForBestHandTest(wild, hand) -> result table
  get_version()                    -> this script's version text
  init(params)                     -> nothing

Arguments:
  wild   the table's wild card code, an integer (text is read as well):
         1..52 gives the wild value; -1, 0 (a printed joker as wild card) and
         anything else give none, as the rules script reads its "wild".
  hand   the hand's card codes as decimal text joined by "," ("1,14,0,52"),
         without the card being thrown. Empty items are skipped; an item that
         is not a code 0..52 written in digits alone ("x", "53", "-1", "-0",
         "3.5") is left out and named in the result's "error". A hand that
         three decks cannot give (more than 22 cards, a face card more than
         three times, or more than six printed jokers, two in each deck) is
         not searched: it rates at the cap (80 / 120) with an "error". An
         empty hand rates 0 (the table itself answers 0 for it without asking).
Result table:
  [4]             the hand strength: the fewest points the table would show
                  for the hand over every grouping of it, as an integer
  "hand_strength" the same number
  "version"       get_version()
  "error"         present only when the hand text was not all good

Card codes: 0 printed joker; 1..52 = value + (suit - 1) * 13 (value 1 ace ..
13 king; suits club, diamond, heart, spade). Points are those of the rules
script's count_points: ace, king, queen, jack 10; number cards their value;
printed jokers and cards of the wild value 0; on 21-card hands the upper and
lower wild cards 0 as well (the table takes them out before counting).

Which game: a hand of more than 14 cards is a 21-card hand, otherwise a
13-card hand.

Wild cards, taken as the table takes them: the printed joker and every card
of the wild value (any suit). On 21-card hands also the upper and lower wild
cards, which the table receives from the server and this script derives from
the wild card: the same suit, one value above and one below (above a king the
ace, below an ace the king), each one exact card (not its whole value). A
wild card may stand at its own place in a pure sequence (and be one of a
tunnela or a zivezi), or substitute for any card elsewhere.

Groups are the rules script's words (rummy_brain_variation_new.lua): pure and
impure sequences of 3..13 cards, sets of 3 or 4, joker groups (wild cards
only), and on 21-card hands tunnelas (three identical cards) and zivezis (two
identical cards). The strength is the smallest, over every way of grouping
the whole hand, of the points the table shows for that grouping:

13-card hand (capped at 80):
  - the first life is a pure sequence; the second life another sequence, pure
    or impure, of at least 4 cards, or of any length when the first life has
    at least 4 cards. With both lives: the points of the cards in no pure or
    impure sequence, set or joker group. Without them: 80. So a grouping
    counts only with a pure sequence, a second sequence, and a sequence of at
    least 4 cards among them.
21-card hand (capped at 120), with D zivezis, T tunnelas and P pure
sequences in the grouping:
  - 0 with D >= 8, T >= 3, or a joker group of 8 or more wild cards;
  - D < 6: 120 when P + T < 3, else the points of the cards in zivezis and in
    no group at all (pure, impure, set, tunnela and joker groups are free);
  - D >= 6: the points of every card outside the zivezis; when D is exactly
    6 and P + T exactly 3, the smaller of that and the points of the six
    zivezis. (A table whose new-zivezi rule is on shows 2 for D >= 6; the
    script does not know that rule and rates as if it were off.)

Hands on which the strength sent with a throw and the points the hand shows
agree (the best grouping, then what the table counts for it; the tests in
tests/Resources/scripts rate these and check every grouping of random hands
against the table's count, group by group through the rules script):

  wild hand, best grouping                                 table shows
  -1   AC 2C 3C | 5D 6D JK | 9S 9H 9D | KC KD KH | 7S           80
       (the second life has 3 cards while the first has 3: no lives)
  -1   AC 2C 3C | 5D 6D JK JK | 9S 9H 9D | KC KD KH              0
  -1   AC 2C 3C 4C | 5D 6D JK | 9S 9H 9D | KC KD 7S             27
  -1   AC 2C 3C | 4D 5D 6D | 7H 7S 7C | 9S TS JS | 5H           80
  -1   AC 2C 3C | 4D 5D 6D | 7S 8S 9S TS | 7H 7C 5H             19
  18   2D 3D 4D | 9C 5S JC 5H | 8S 8D 8C | 4H 6H KH             20
       (wild fives: 5S and 5H stand in for 10C and QC)
  -1   21 cards: AC 2C 3C | 4D 5D 6D | 2S 2H 2D | 4S 4H 4C |
       6S 6H 6C | 8S 8H 8C | TS TH TD (P + T = 2)                120
  -1   21 cards: AC 2C 3C | 4D 5D 6D | 7H 8H 9H | KS KD KC |
       QS QH QD | 5S 6S 7S 8S 9S | 4H                             4
  -1   21 cards: six zivezis 2C 2C .. 7D 7D | nine other cards  86

Search: the fewest points over all groupings with the rule's lives met, by a
memoised depth-first search that always places the hand's lowest remaining
card (in a sequence growing from it, a set, a tunnela, or left unmatched),
with branch and bound against the best grouping found so far. What bounds
its work:
  - 13-card: the first life is taken out before the search, each pure
    sequence at hand in turn; the rest then needs only its second sequence,
    and every wild card left is a plain substitute;
  - 21-card: the three pure melds are taken out before the search, each
    choice of three in turn, and the rest needs nothing more;
  - so a wild card stands at its own place only in a pure meld taken out
    first: in the search every wild card is a plain substitute;
  - the pure melds taken out first are tried those holding the most points
    first, so that a good grouping bounds the search early;
  - no pure sequence of 4 cards or more with a wild card at one of its
    ends is taken out first: the sequence without it is, and the wild card
    left over as a substitute never costs points (wild_at_end);
  - 21-card: a choice of three takes its melds with a wild card at its
    place before the others, so that the bounds of the choices below see
    those wild cards gone; once no such meld can follow, the wild cards
    left turn into substitutes for every choice below at once, as the
    search would turn them at each;
  - 21-card: with one or two melds of a choice out, no choice of the
    melds still to come leaves fewer points than the fewest of the cards
    at hand, the rule aside (the melds it takes out are free groups there
    too); where many such choices are left, that fewest is searched (up to
    the best grouping found) and, when it does not beat it, none of them
    is tried, else they stop on reaching it;
  - no sequence longer than 5 cards (6 while a 13-card hand still needs its
    4-card sequence) and no run of substitutes inside one longer than a split
    would need: such sequences split without loss;
  - no substitute where a natural card at hand that no pure meld or
    tunnela can want would do as well;
  - suits are searched sparsest first (the rules do not tell suits apart),
    so lone cards take their substitutes before a crowded suit spreads
    (21-card: densest first);
  - bounds of the points the cards left must leave stop a search when
    they reach its budget: a lone card (no natural card of its suit near
    enough for the substitutes to reach, none of its value in another suit)
    joins a meld only with two substitutes of its own; a copy of a card
    beyond what natural melds could hold (the runs through a value each
    take a copy of a neighbour) needs a substitute beside it, and one
    substitute serves at most as many such cards as lie in up to five
    consecutive values of a suit (six while a 13-card hand needs its long
    sequence) that are all at hand but the substitute's own, at most four
    (five); and the two together, a lone card's two substitutes being its
    own;
  - 13-card: the cards left are not searched when no `n` consecutive values
    of a suit (n = 4 while the long sequence is missing, else 3) could be
    filled by the cards at hand there and the substitutes left;
  - 13-card: a hand that cannot hold a pure sequence of 3 or 4 cards and,
    beside it, a sequence of 4 or 3 cards rates at the cap unsearched;
  - cards met again with a higher budget are bounded again at it and, if
    the bounds fall short, searched up to the best grouping found so far,
    which no later budget exceeds, so no set of cards is searched more than
    twice; more substitutes never cost points, so what is known of the same
    cards with one more bounds a search;
  - the checks of "could this card still join a pure meld" are bit masks.
What keeps each step cheap under LuaJIT: the tables the search reads are
plain arrays kept between ratings; the hot functions have no small loops of
their own (a loop inside the recursion starts traces that fail to compile);
the spots LuaJIT gave up compiling are cleared before each search (see
compile_again); and the pure melds taken out before the search, which the
hardest hands take out and give back thousands of times, move their cards
by whole masks (take_meld), the wild cards left turning into substitutes
from a list of them.
]]

-- Everything but the warm-up at the end lies in this block (not indented),
-- so that the script's locals are closed upvalues by the time the warm-up
-- runs, as they are at every later call: traces compiled while the chunk
-- still runs reach its locals as open upvalues, through checks that the
-- later calls do not need.
do
local floor, min, abs = math.floor, math.min, math.abs
local bit = require("bit")   -- LuaJIT's bit operations
local band, bor, bxor, bnot, lshift, rshift = bit.band, bit.bor, bit.bxor, bit.bnot, bit.lshift, bit.rshift
local tonumber, type, tostring, pairs, ipairs = tonumber, type, tostring, pairs, ipairs
local concat, byte = table.concat, string.byte

-- LuaJIT: the search's many branches compile into many traces; the host
-- raises LuaJIT's trace limits of the shared state (8000 traces, 8 MB of
-- machine code; the defaults fill after some hundreds of hands and flush
-- again and again, and the hands rated meanwhile run up to twenty times
-- slower). 20,000 random 21-card hands compile about 4,700 traces.

-- The memo tables are emptied in place after each rating rather than made
-- anew, so rating a hand leaves little garbage behind (LuaJIT's
-- table.clear; plain new tables elsewhere).
local has_clear, clear = pcall(require, "table.clear")
if not has_clear then clear = nil end

-- LuaJIT gives up compiling a spot of the search (a loop or a function's
-- start) after some failed tries and runs it in the interpreter from then
-- on. Over thousands of hands the search meets such spots again and again
-- (deep recursion), and the hands rated later ran slower and slower.
-- Before each search, jit.on on this script's own chunk (the host passes the
-- chunk as its argument) clears those marks (only where set; it flushes
-- nothing and changes no option of the shared state), so the spots are
-- tried again with the traces now at hand.
local compile_again, this_chunk
do
  local chunk = ...
  if type(chunk) == "function" and type(jit) == "table" and type(jit.on) == "function" then
    compile_again, this_chunk = jit.on, chunk
  end
end

local VERSION = "handstrength1"
local CAP_13, CAP_21 = 80, 120
local INF = 1e9
-- Three decks: at most three copies of a face card, two printed jokers a
-- deck, and a 21-card hand with the card just picked. These bounds also keep
-- the search's memo keys exact.
local MAX_CARDS, MAX_COPIES, MAX_PRINTED = 22, 3, 6

local function rank_of(c) return (c - 1) % 13 + 1 end

local function card_points(c)
  local r = rank_of(c)
  if r == 1 or r >= 10 then return 10 end
  return r
end

-- A card code written in digits alone (spaces around allowed), 0..52; nil
-- otherwise ("-0" and "-1" are not codes). The rules script reads codes the
-- same way.
local function parse_code(item)
  local digits = item:match("^%s*(%d+)%s*$")
  local n = digits and tonumber(digits)
  if n and n <= 52 then return n end
  return nil
end

-- The codes of a hand written in digits and commas alone with every item a
-- code (the table's own form); nil for any other text.
local function parse_plain(hand)
  local codes, n, value, digits = {}, 0, 0, 0
  for i = 1, #hand + 1 do
    local b = i <= #hand and byte(hand, i) or 44
    if b == 44 then                                  -- ","
      if digits > 0 then
        n = n + 1
        codes[n] = value
      end
      value, digits = 0, 0
    elseif b >= 48 and b <= 57 then                  -- "0".."9"
      value = value * 10 + (b - 48)
      if value > 52 then return nil end
      digits = digits + 1
    else
      return nil
    end
  end
  return codes
end

-- Parses the hand text into a list of codes; items that are not codes go to
-- the second list.
local function parse_hand(hand)
  local codes, bad = type(hand) == "string" and parse_plain(hand), {}
  if codes then return codes, bad end
  codes = {}
  if type(hand) ~= "string" then
    if hand ~= nil then bad[1] = tostring(hand) end
    return codes, bad
  end
  for item in (hand .. ","):gmatch("([^,]*),") do
    local n = parse_code(item)
    if n then
      codes[#codes + 1] = n
    elseif item:match("%S") then
      bad[#bad + 1] = item
    end
  end
  return codes, bad
end

-- The wild value's code 1..52 from the argument, or nil (-1, 0, -0, text
-- that is not a code, a number that is not a whole one).
local function wild_code(wild)
  local n
  if type(wild) == "number" then
    n = wild
  elseif type(wild) == "string" then
    n = parse_code(wild)
  end
  if n and n == floor(n) and n >= 1 and n <= 52 then return n end
  return nil
end

-- Search over one hand ----------------------------------------------------
-- The hand's distinct codes, ascending, are entries k = 1..m: code[k],
-- cnt[k] copies not yet placed, pts[k] their points, weight[k] = 4^(k-1)
-- (cnt[k] <= 3, so the counts pack into one exact number, enc). defer[k]
-- is 1 (else 0, so that take and give count by it without a branch) for a
-- wild card that could stand at its own place in a pure meld: it
-- stays a natural card only inside the pure melds taken out before the
-- search, which turns every copy left into a substitute (solve_converted);
-- wl counts such copies not yet placed. bal is the substitutes in hand not
-- yet used. The search places the lowest remaining card first, so every meld is
-- found from its lowest card. flags packs what the rule asks for so far:
-- 13-card pure (0..1) + 2 * sequences (0..2) + 6 * long (0..1); 21-card the
-- pure sequences and tunnelas (0..3). The memo key packs counts, balance and
-- flags into one number. Branch and bound: a search looks only for results
-- below its budget and answers min(true value, budget); `exact` keeps values
-- found below the budget, `atleast` the budgets that were not beaten.
-- `spent` is the points of the cards left unmatched on the way to the
-- current state, `found` the fewest points of a whole grouping found so far
-- (or the rating's budget): no search is asked for more than that. One
-- rating runs at a time (main thread), so the state is plain upvalues.

local code, cnt, pts, weight, index_of, defer = {}, {}, {}, {}, {}, {}
-- index_of[c]: the entry of code c, or false; filled for every code so that
-- it stays a plain array.
for c = 1, 52 do index_of[c] = false end
local m, enc, bal, wl, left, scale = 0, 0, 0, 0, 0, 1
-- Bit k - 1 of `placing` is set while entry k has copies not yet placed, so
-- that the lowest such entry is found without a loop (m <= 22 entries).
-- lowest_entry maps a single bit to its entry through a plain array: bits
-- 0..10 at their own index, bits 11..21 shifted down to 2048 on, every
-- other index 0, so that of its two lookups one gives the entry and the
-- other 0. (A table keyed by the bits themselves kept most of them in its
-- hash part, and the compiled search left its traces whenever the lowest
-- entry moved between the two parts.)
local placing = 0
local LOWEST = {}
for i = 0, 2048 + 1024 do LOWEST[i] = 0 end
for k = 1, 11 do LOWEST[lshift(1, k - 1)] = k end
for k = 12, 22 do LOWEST[2048 + lshift(1, k - 12)] = k end
local function lowest_entry(b)
  return LOWEST[band(b, 0x7FF)] + LOWEST[2048 + rshift(b, 11)]
end
local exact, atleast = {}, {}
local spent, found = 0, INF
local variant = false
local DONE_13, DONE_21 = 1 + 2 * 2 + 6, 3

local solve, expand, solve_exact -- forward

local function done(flags) return flags == (variant and DONE_21 or DONE_13) end

-- Flags after closing a sequence (pure: no substitute; long: 4 cards or more).
-- Tabled by 4 * flags + 2 * pure + long (a lookup, no branches for the
-- compiler to leave its traces at).
local function next_flags(is_variant, flags, pure, long)
  if is_variant then
    if pure and flags < 3 then return flags + 1 end
    return flags
  end
  local p, s, l = flags % 2, floor(flags / 2) % 3, floor(flags / 6)
  if pure then p = 1 end
  if s < 2 then s = s + 1 end
  if long then l = 1 end
  return p + 2 * s + 6 * l
end
local AFTER_13, AFTER_21 = {}, {}
for flags = 0, DONE_13 do
  for i = 0, 3 do
    AFTER_13[4 * flags + i] = next_flags(false, flags, i >= 2, i % 2 == 1)
    AFTER_21[4 * flags + i] = next_flags(true, flags, i >= 2, i % 2 == 1)
  end
end
local after = AFTER_13

-- Whether the natural cards left can no longer fall short of what the rule
-- asks: then a natural that no pure meld wants is as good as a substitute,
-- wherever it goes (13-card: a lone natural with substitutes is a sequence,
-- and giving its place to a substitute could cost one).
local function swaps_free(flags)
  return variant or flags >= 2 * 2 + 6
end

-- The cards at hand by suit as bit masks of their values (bit v for value
-- v, and bit 14 too for an ace, which also stands above the king): held[1]
-- the values held at least once, held[2] twice, held[3] three times; index
-- 0..3 is the suit. Kept by take and give, so that the question "could this
-- card still join a pure meld" costs a few bit operations.
local held = { [1] = { 0, 0, 0, 0 }, [2] = { 0, 0, 0, 0 }, [3] = { 0, 0, 0, 0 } }
local held1, held2, held3 = held[1], held[2], held[3]
local suit_of, bits_of = {}, {}   -- by entry: suit 1..4, value bits
local wild_bits = { 0, 0, 0, 0 }  -- by suit: the value bits of the wild cards kept as naturals
local VALUES = 0x3FFE             -- bits 1..13
local POP = {}                    -- POP[x]: the number of bits set in x < 2^15
for x = 0, 0x7FFF do POP[x] = x == 0 and 0 or POP[band(x, x - 1)] + 1 end

-- The value bits of a suit that lie in three consecutive values at hand
-- (ace low or high), folded so that an ace shows as bit 1.
local function run_bits(s)
  local h = held1[s]
  local runs = band(h, band(rshift(h, 1), rshift(h, 2)))
  local cover = bor(runs, lshift(runs, 1), lshift(runs, 2))
  return band(bor(cover, band(rshift(cover, 13), 2)), VALUES)
end

-- Whether the rule still asks for a pure sequence (13-card) or for more pure
-- sequences and tunnelas (21-card). Once it does not, a pure sequence is
-- worth no more than an impure one, so no natural card needs keeping for one
-- and a wild card does as well as a substitute as at its own place.
local function pure_needed(flags)
  if variant then return flags < 3 end
  return flags % 2 == 0
end

-- Whether entry o could still be part of a pure sequence (three consecutive
-- cards of its suit at hand, ace low or high) or of a tunnela.
local function pure_possible(o)
  if variant and cnt[o] >= 3 then return true end
  return band(run_bits(suit_of[o]), bits_of[o]) ~= 0
end

-- Whether natural entry o (at hand, not a wild card) may give its place in
-- a meld to a substitute, with the natural going wherever that substitute
-- went (a substitute stands for any card in a sequence or a set): not while
-- the rule still needs o for a pure meld, and on 21-card hands never while o
-- is held three times, since a tunnela takes no substitute, and its cards
-- score 0 even once the rule has its pure melds.
local function gives_place(o, flags)
  if variant and cnt[o] >= 3 then return false end
  return not (pure_needed(flags) and pure_possible(o))
end

-- FLIP1..3[4 * before + after]: every bit when the count goes from below
-- 1 (2, 3) to at least that or back, else none. set_count looks them up
-- rather than branching: each branch was a spot for the compiler to leave
-- its trace at, and the hardest hands ran faster without them.
local FLIP1, FLIP2, FLIP3 = {}, {}, {}
for before = 0, MAX_COPIES do
  for now = 0, MAX_COPIES do
    local i = 4 * before + now
    FLIP1[i] = (before >= 1) ~= (now >= 1) and -1 or 0
    FLIP2[i] = (before >= 2) ~= (now >= 2) and -1 or 0
    FLIP3[i] = (before >= 3) ~= (now >= 3) and -1 or 0
  end
end

local function set_count(k, n)
  local i = 4 * cnt[k] + n
  cnt[k] = n
  local s, b, flip = suit_of[k], bits_of[k], FLIP1[i]
  held1[s] = bxor(held1[s], band(b, flip))
  held2[s] = bxor(held2[s], band(b, FLIP2[i]))
  held3[s] = bxor(held3[s], band(b, FLIP3[i]))
  placing = bxor(placing, band(lshift(1, k - 1), flip))
end

local function take(k, n)
  set_count(k, cnt[k] - n); enc = enc - n * weight[k]
  local w = n * defer[k]
  wl, left = wl - w, left - (n - w)
end
local function give(k, n)
  set_count(k, cnt[k] + n); enc = enc + n * weight[k]
  local w = n * defer[k]
  wl, left = wl + w, left + (n - w)
end

-- Closes a sequence of `cards` cards of which `j` are substitutes and goes on
-- with the rest of the hand.
local function close(k, cards, j, flags, best)
  if j > bal then return best end
  bal = bal - j
  best = solve(k, after[4 * flags + (j == 0 and 2 or 0) + (cards >= 4 and 1 or 0)], best)
  bal = bal + j
  return best
end

-- Sequences the search need not build, because splitting them loses nothing.
-- Its sequences start and end with a natural card from 5 cards on, so a
-- longer one splits into two sequences of 3 cards or more that each hold a
-- natural (pure when it was pure): the split has the same points, no fewer
-- pure sequences or sequences, and keeps a 4-card piece when it had 7 cards
-- or more. So sequences have at most 5 cards, or 6 while a 13-card hand
-- still needs its 4-card sequence.
local function longest(flags)
  if not variant and flags < 6 then return 6 end
  return 5
end

-- Likewise a run of substitutes inside a sequence: with p cards before it,
-- g substitutes and s after it, the two sides padded to 3 cards on their own
-- need max(0, 3 - p) + max(0, 3 - s) <= 2 + 2 substitutes; once that is no
-- more than g, the split does as well. Allowed: up to 3 after one card, 2
-- after two, 1 after three or more (13-card while the 4-card sequence is
-- still needed: only past 4 cards, where the piece before keeps 4 cards).
local function widest_gap(cards, flags)
  if not variant and flags < 6 and cards < 4 then return 99 end
  if cards >= 3 then return 1 end
  return 4 - cards
end

-- Grows a sequence from card k along its suit (`base` is the suit's code
-- offset): dir +1 walks up from the card's value; dir -1 walks down from the
-- king with the card, an ace, on top (Q-K-A). `len` naturals so far, the
-- last one natural, `used` substitutes inside. Returns the smaller of
-- `best` and the best result of every sequence that starts like this.
local function extend(k, base, rank, dir, len, used, flags, best)
  local cards = len + used
  local pad = cards < 3 and 3 - cards or 0
  local next_o = rank >= 1 and rank <= 13 and index_of[base + rank]
  local free = swaps_free(flags)
  if pad > 0 and free and next_o and cnt[next_o] > 0 and gives_place(next_o, flags) then
    pad = 99   -- the next natural does better than a substitute (tried below)
  end
  if dir > 0 or len > 1 then
    if pad < 99 then best = close(k, cards + pad, used + pad, flags, best) end
    -- 13-card: a sequence padded to 4 cards can be the long one.
    if not variant and flags < 6 and cards + pad < 4 and best > 0 then
      best = close(k, 4, used + 4 - cards, flags, best)
    end
  end
  local gap, max_gap, max_cards = 0, widest_gap(cards, flags), longest(flags)
  while best > 0 and used + gap <= bal and cards + gap < max_cards and gap <= max_gap do
    local r = rank + gap * dir
    if r < 1 or r > 13 then break end
    local o = index_of[base + r]
    if o and cnt[o] > 0 then
      take(o, 1)
      best = extend(k, base, r + dir, dir, len + 1, used + gap, flags, best)
      give(o, 1)
      -- A substitute in place of a natural at hand is only worth it when
      -- that natural could still join a pure meld or a tunnela (or the
      -- rule still needs every sequence it can get); otherwise the natural
      -- does as well.
      if free and gives_place(o, flags) then break end
    end
    gap = gap + 1
  end
  return best
end

-- Whether the card `step` codes above card k is at hand, not chosen for
-- the set, and of no use to a pure meld.
local function spare_natural(k, step, chosen, flags)
  if chosen then return false end
  local o = index_of[code[k] + step]
  return o and cnt[o] > 0 and gives_place(o, flags) or false
end

-- One set: card k (already taken) with the cards a, b, c (entry or false)
-- and substitutes up to three cards.
local function one_set(k, a, b, c, flags, best)
  local size = 1 + (a and 1 or 0) + (b and 1 or 0) + (c and 1 or 0)
  local j = size < 3 and 3 - size or 0
  if size < 2 then return best end
  if j > 0 and swaps_free(flags) and
     (spare_natural(k, 13, a, flags) or spare_natural(k, 26, b, flags) or
      spare_natural(k, 39, c, flags)) then
    return best   -- a natural left out would do better than the substitute
  end
  if a then take(a, 1) end
  if b then take(b, 1) end
  if c then take(c, 1) end
  if j <= bal then
    bal = bal - j
    best = solve(k, flags, best)
    bal = bal + j
  end
  if a then give(a, 1) end
  if b then give(b, 1) end
  if c then give(c, 1) end
  return best
end

-- Sets of card k with one card of each chosen higher suit. A lone card with
-- two substitutes is left to the sequences, which do at least as well.
local function try_sets(k, flags, best)
  local c = code[k]
  local e1, e2, e3 = index_of[c + 13], index_of[c + 26], index_of[c + 39]
  local o1 = e1 and cnt[e1] > 0 and e1
  local o2 = e2 and cnt[e2] > 0 and e2
  local o3 = e3 and cnt[e3] > 0 and e3
  for ia = 0, o1 and 1 or 0 do
    for ib = 0, o2 and 1 or 0 do
      for ic = 0, o3 and 1 or 0 do
        if best > 0 then
          best = one_set(k, ia == 1 and o1, ib == 1 and o2, ic == 1 and o3, flags, best)
        end
      end
    end
  end
  return best
end

-- At most how many more pure melds the cards at hand can make: each takes
-- three cards that could still join one.
local function pure_room()
  local n = 0
  for s = 1, 4 do
    local cover = run_bits(s)
    if variant then cover = band(bor(cover, held3[s]), VALUES) end
    n = n + POP[band(cover, held1[s])] + POP[band(cover, held2[s])] + POP[band(cover, held3[s])]
  end
  return floor(n / 3)
end

-- 13-card: whether the cards at hand and every substitute left could still
-- make the sequence the rule asks for (`length` cards: 4 while the long one
-- is missing): some `length` consecutive values of one suit (ace low or
-- high) hold a card, and the cards at hand there with the substitutes fill
-- them. Also true once the rule has its sequences.
local function sequence_room(length, flags)
  if flags >= 2 * 2 + 6 then return true end
  local subs = bal
  if subs >= length - 1 then return left > 0 end
  -- `need` = length - subs (2 or more) cards of one suit within `length`
  -- consecutive values, found by shifting each suit's bits onto itself.
  local need = length - subs
  for s = 1, 4 do
    local h = held1[s]
    local h1, h2, h3 = rshift(h, 1), rshift(h, 2), rshift(h, 3)
    local found
    if length == 3 then
      found = need == 2 and band(h, bor(h1, h2)) or band(h, h1, h2)
    elseif need == 2 then
      found = band(h, bor(h1, h2, h3))
    elseif need == 3 then
      found = band(h, bor(band(h1, h2), band(h1, h3), band(h2, h3)))
    else
      found = band(h, h1, h2, h3)
    end
    if found ~= 0 then return true end
  end
  return false
end

-- Lower bounds of the points the cards at hand leave. Each picks out cards
-- that can join a meld only beside substitutes, writes them by suit into
-- masks (values held at least once, twice, three times: the second and
-- third within the first) and counts the cheapest of them that the
-- substitutes at hand cannot carry. The masks of the last bare_points and
-- lone_points stay for joint_points.
local bare1, bare2, bare3 = { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }
local lone1, lone2, lone3 = { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }
local rest1, rest2, rest3 = { 0, 0, 0, 0 }, { 0, 0, 0, 0 }, { 0, 0, 0, 0 }
local bare_carry, lone_n = 1, 0   -- what the last calls found (see below)

-- The points of the `k` cheapest cards in the masks (0 when k <= 0; k no
-- more than they hold).
local function points_of_cheapest(k, m1, m2, m3)
  if k <= 0 then return 0 end
  local a1, a2, a3, a4 = m1[1], m1[2], m1[3], m1[4]
  local b1, b2, b3, b4 = m2[1], m2[2], m2[3], m2[4]
  local c1, c2, c3, c4 = m3[1], m3[2], m3[3], m3[4]
  -- the number cards among them (values 2..9), cheapest value first; the
  -- copies of a value counted without a branch (bit v of each mask)
  local values = band(bor(a1, a2, a3, a4), 0x3FC)
  local sum = 0
  while values ~= 0 do
    local b = band(values, -values)
    local v = LOWEST[b] - 1   -- b is bit 2..9
    local copies = rshift(band(a1, b) + band(a2, b) + band(a3, b) + band(a4, b) + band(b1, b) + band(b2, b) +
                          band(b3, b) + band(b4, b) + band(c1, b) + band(c2, b) + band(c3, b) + band(c4, b), v)
    if copies >= k then return sum + k * v end
    sum = sum + copies * v
    k = k - copies
    values = values - b
  end
  return sum + 10 * k
end

-- The same for `stay` cards, as far as the caller's `budget` asks: 0 when
-- they cannot reach it (ten points a card at most), `budget` when they
-- must (two at least).
local function cheapest(stay, budget, m1, m2, m3)
  if stay <= 0 or 10 * stay < budget then return 0 end
  if 2 * stay >= budget then return budget end
  return points_of_cheapest(stay, m1, m2, m3)
end

-- A lone card (not a wild card, no natural card of its suit near enough
-- for the substitutes at hand to fill the gap, no wild card of its suit
-- beside it, no natural card of its value in another suit, and on 21-card
-- hands not held three times) joins a meld only beside two substitutes of
-- its own: lone cards of one sequence lie further apart than the
-- substitutes reach (or five values, with four substitutes between), and
-- copies of one card go to different melds. So with b substitutes all but
-- b / 2 lone cards stay unmatched, the cheapest at least.
local function lone_points(budget)
  local subs = bal + wl
  -- A natural card d values away needs d - 1 substitutes between.
  local reach = subs >= 3 and 4 or (subs > 0 and subs + 1 or 1)
  local n1, n2 = band(held1[1], bnot(wild_bits[1])), band(held1[2], bnot(wild_bits[2]))
  local n3, n4 = band(held1[3], bnot(wild_bits[3])), band(held1[4], bnot(wild_bits[4]))
  local shared = bor(band(n1, bor(n2, n3, n4)), band(n2, bor(n3, n4)), band(n3, n4))
  local n = 0
  for s = 1, 4 do
    local h = held1[s]
    local lone = 0
    if h ~= 0 then
      local w = wild_bits[s]
      local nat, wh = band(h, bnot(w)), band(h, w)
      local beside = bor(lshift(nat, 1), rshift(nat, 1), lshift(wh, 1), rshift(wh, 1))
      if reach >= 2 then beside = bor(beside, lshift(nat, 2), rshift(nat, 2)) end
      if reach >= 3 then beside = bor(beside, lshift(nat, 3), rshift(nat, 3)) end
      if reach >= 4 then beside = bor(beside, lshift(nat, 4), rshift(nat, 4)) end
      beside = bor(beside, band(rshift(beside, 13), 2), shared, w)
      if variant then beside = bor(beside, held3[s]) end
      lone = band(h, bnot(beside), VALUES)
    end
    local twice, thrice = band(lone, held2[s]), band(lone, held3[s])
    lone1[s], lone2[s], lone3[s] = lone, twice, thrice
    n = n + POP[lone] + POP[twice] + POP[thrice]
  end
  lone_n = n
  if n == 0 then return 0 end
  return cheapest(n - (subs > 0 and floor(subs / 2) or 0), budget, lone1, lone2, lone3)
end

-- How many cards of `bare` (value bits of one suit, an ace as bits 1 and
-- 14) one substitute can bring into a sequence of at most `longest` cards
-- when the suit holds the values `held`: the most of them in 3 to
-- `longest` consecutive values that are all held but one (the
-- substitute's place), and at least 1. A sequence with s substitutes holds
-- no more than s times that many: each run of natural cards in it lies
-- beside one of its substitutes, and a substitute with the runs on both
-- sides of it is such a stretch of values. (Wild cards still kept at their
-- places count as held: that can only raise the count.)
local function carry_of(held, bare, longest)
  local most = 1
  for len = 3, longest do
    local full = lshift(1, len) - 1
    for v = 1, 15 - len do
      local values = lshift(full, v)
      if POP[band(values, bnot(held), 0x7FFE)] <= 1 then
        local n = POP[band(values, bare)]
        if n > most then most = n end
      end
    end
  end
  return most
end

-- carry_of kept by suit state between ratings, keyed by held * 2^16 + bare
-- (2^15 added for sequences of six): one search meets the same suits again
-- and again, and so do the hands of one table. Emptied once it holds
-- CARRY_MOST states, which keeps it under a megabyte.
local CARRY, carry_kept, CARRY_MOST = {}, 0, 16384
local function carry(held, bare, long)
  local key = held * 0x10000 + (long and bare + 0x8000 or bare)
  local n = CARRY[key]
  if n then return n end
  if carry_kept >= CARRY_MOST then
    if clear then clear(CARRY) else CARRY = {} end
    carry_kept = 0
  end
  n = carry_of(held, bare, long and 6 or 5)
  CARRY[key] = n
  carry_kept = carry_kept + 1
  return n
end

-- A copy of a card beyond what natural melds could hold (runs of natural
-- cards of its suit, sets of its value without substitutes, on 21-card hands
-- three copies) joins a meld only beside a substitute. A set takes one card
-- of each suit in it: with the value held in three suits, one set fits, so a
-- second copy of one suit is beyond it; two sets fit when three suits hold
-- it twice, or all four once and two of them twice, and then no copy is (a
-- third copy of a suit is a tunnela, and a 13-card hand has none). The runs
-- through value v each hold a copy of v - 1 or of v + 1, and of v - 2 where
-- they miss v + 1 (of v + 2 where they miss v - 1): with a, b the copies one
-- value below and above, a2, b2 two below and above, at most
-- min(a + min(b, b2), b + min(a, a2)) of them (an ace's low and high runs
-- add up). Sequences need be no longer than 5 cards (6 while a 13-card hand
-- needs its 4-card sequence), so one substitute carries at most as many such
-- cards of a suit as `carry` finds, and at most 4 (5), or two of one value
-- in a set: with b substitutes carrying c each, all but b * c of them stay
-- unmatched.
local function bare_points(flags, budget)
  local subs = bal + wl
  local h1, h2, h3, h4 = held1[1], held1[2], held1[3], held1[4]
  local in_sets = bor(band(h1, h2, bor(h3, h4)), band(h3, h4, bor(h1, h2)))
  local one_set = in_sets   -- the values where one set fits, not two
  if in_sets ~= 0 then
    -- d_s: the values suit s holds twice
    local d1, d2, d3, d4 = held2[1], held2[2], held2[3], held2[4]
    local in_two = bor(band(d1, d2), band(d3, d4), band(bor(d1, d2), bor(d3, d4)))
    local in_three = bor(band(d1, d2, bor(d3, d4)), band(d3, d4, bor(d1, d2)))
    -- two sets fit: twice in three suits, or in all four and twice in two
    one_set = band(in_sets, bnot(bor(in_three, band(h1, h2, h3, h4, in_two))))
  end
  local no_set = bnot(in_sets)
  local long = not variant and flags < 6
  local n, widest, seen, twice = 0, 0, 0, 0
  for s = 1, 4 do
    local l1 = held1[s]
    local e1, e2, e3 = 0, 0, 0
    if l1 ~= 0 then
      -- g_k: values that at least k runs could pass through; a_k (b_k):
      -- at least k copies one value below (above), ma_k (mb_k): of both
      -- values below (above).
      local a1, b1 = lshift(l1, 1), rshift(l1, 1)
      local ma1, mb1 = band(a1, lshift(l1, 2)), band(b1, rshift(l1, 2))
      local g1 = band(bor(a1, mb1), bor(b1, ma1))
      local keep = band(bnot(wild_bits[s]), VALUES)
      local l2 = held2[s]
      if l2 == 0 then
        e1 = band(l1, bnot(bor(g1, band(rshift(g1, 13), 2))), keep, no_set)
      else
        local l3 = held3[s]
        if variant then keep = band(keep, bnot(l3)) end
        local a2, b2 = lshift(l2, 1), rshift(l2, 1)
        local ma2, mb2 = band(a2, lshift(l2, 2)), band(b2, rshift(l2, 2))
        local g2 = band(bor(a2, band(a1, mb1), mb2), bor(b2, band(b1, ma1), ma2))
        local a3, b3 = lshift(l3, 1), rshift(l3, 1)
        local ma3, mb3 = band(a3, lshift(l3, 2)), band(b3, rshift(l3, 2))
        local g3 = band(bor(a3, band(a2, mb1), band(a1, mb2), mb3), bor(b3, band(b2, ma1), band(b1, ma2), ma3))
        -- The ace's runs low (bit 1) and high (bit 14) add up.
        local hi1, hi2, hi3 = band(rshift(g1, 13), 2), band(rshift(g2, 13), 2), band(rshift(g3, 13), 2)
        g3 = bor(g3, hi3, band(g2, hi1), band(g1, hi2))
        g2 = bor(g2, hi2, band(g1, hi1))
        g1 = bor(g1, hi1)
        -- o_k: at least k copies beyond the runs; a set takes one more.
        local o1 = band(bor(band(l1, bnot(g1)), band(l2, bnot(g2)), band(l3, bnot(g3))), keep)
        local o2 = band(bor(band(l2, bnot(g1)), band(l3, bnot(g2))), keep)
        local o3 = band(l3, bnot(g1), keep)
        e1 = bor(band(o1, no_set), band(o2, one_set))
        e2 = bor(band(o2, no_set), band(o3, one_set))
        e3 = band(o3, no_set)
      end
      if e1 ~= 0 then
        n = n + POP[e1] + POP[e2] + POP[e3]
        local w = carry(l1, bor(e1, lshift(band(e1, 2), 13)), long)
        if w > widest then widest = w end
        twice = bor(twice, band(seen, e1))
        seen = bor(seen, e1)
      end
    end
    bare1[s], bare2[s], bare3[s] = e1, e2, e3
  end
  if n == 0 then return 0 end
  if twice ~= 0 and widest < 2 then widest = 2 end
  local most = long and 5 or 4
  bare_carry = widest < most and widest or most
  return cheapest(n - subs * bare_carry, budget, bare1, bare2, bare3)
end

-- The two bounds above together: lone cards and the other cards of
-- bare_points draw on the same substitutes. A meld holding a lone card
-- holds two substitutes of its own for it, and no other natural card but
-- one at least five values away, four substitutes between (a 6-card
-- sequence), which carry that card as well. So with b substitutes, of L
-- lone cards and R others x and y left unmatched, 2 * (L - x) + the
-- substitutes that R - y others need (c each, as in bare_points) <= b:
-- the cheapest such x and y. Called only after both bounds fell short of
-- `budget`, on the masks they left.
local function joint_points(budget)
  if lone_n == 0 then return 0 end
  local rest = 0
  for s = 1, 4 do
    local other = bnot(lone1[s])   -- every copy of a lone card is bare
    rest1[s], rest2[s], rest3[s] = band(bare1[s], other), band(bare2[s], other), band(bare3[s], other)
    rest = rest + POP[rest1[s]] + POP[rest2[s]] + POP[rest3[s]]
  end
  local subs, per_sub = bal + wl, bare_carry
  if rest == 0 or 2 * lone_n + floor((rest + per_sub - 1) / per_sub) <= subs then return 0 end
  local fewest = INF
  for x = lone_n - floor(subs / 2) > 0 and lone_n - floor(subs / 2) or 0, lone_n do
    local y = rest - per_sub * (subs - 2 * (lone_n - x))
    local points = points_of_cheapest(x, lone1, lone2, lone3) + points_of_cheapest(y, rest1, rest2, rest3)
    if points < budget then return points end
    if points < fewest then fewest = points end
  end
  return fewest
end

-- Whether the bounds above show that the cards at hand leave `budget`
-- points or more.
local function bounded(flags, budget)
  return budget <= bare_points(flags, budget) or budget <= lone_points(budget) or
         budget <= joint_points(budget)
end

local wild_entries, wild_n = {}, 0   -- the entries whose defer is 1

-- Turns every wild card not yet placed into a substitute, writing into
-- `kept` how many copies of each it took; returns how many in all.
-- wild_back gives them back.
local function wild_to_substitutes(kept)
  local n = 0
  for i = 1, wild_n do
    local e = wild_entries[i]
    local c = cnt[e]
    kept[i] = c
    if c > 0 then
      take(e, c)
      n = n + c
    end
  end
  bal = bal + n
  return n
end
local function wild_back(kept, n)
  bal = bal - n
  for i = 1, wild_n do
    local c = kept[i]
    if c > 0 then give(wild_entries[i], c) end
  end
end

-- solve with every wild card not yet placed turned into a substitute.
local converted = {}
local function solve_converted(from, flags, budget)
  local n = wild_to_substitutes(converted)
  local best = solve(from, flags, budget)
  wild_back(converted, n)
  return best
end

-- min(fewest points left by the cards not yet placed, budget); INF when the
-- rule's requirement cannot be met. Entries below `from` are empty.
solve = function(from, flags, budget)
  if wl > 0 then return solve_converted(from, flags, budget) end
  local rest = band(placing, -lshift(1, from - 1))   -- entries from `from` on
  if rest == 0 then
    local v = done(flags) and 0 or INF
    return v < budget and v or budget
  end
  local k = lowest_entry(band(rest, -rest))
  -- No meld takes more than three substitutes a natural card (a lone card
  -- padded to four), so more than that many in hand count as that many
  -- (fewer than 64: the flags go above them in the key).
  local held_bal = min(bal, 3 * left)
  local key = enc + scale * (held_bal + 64 * flags)
  local known = exact[key]
  if known then return known < budget and known or budget end
  local lower = atleast[key]
  if lower and lower >= budget then return budget end
  -- More substitutes never leave more points: what is known of the same
  -- cards with one substitute more bounds this from below. (Two more, or a
  -- 0 known with fewer, decide too seldom to pay for looking them up.)
  if not lower and held_bal < 3 * left then
    known = exact[key + scale] or atleast[key + scale]
    if known and known >= budget then
      atleast[key] = budget
      return budget
    end
  end
  if bounded(flags, budget) then
    atleast[key] = budget
    return budget
  end
  if lower then
    -- Asked again with a higher budget that the bounds did not settle:
    -- search up to the best grouping found so far this time. No later
    -- budget is higher, so these cards are not searched a third time.
    local value = solve_exact(k, key, flags, budget)
    return value < budget and value or budget
  end
  return expand(k, key, flags, budget)
end

-- Searches the placements of card k (the lowest left; the memo key of the
-- cards left is `key`) and records the result.
expand = function(k, key, flags, budget)
  local need_pure = variant and 3 - flags or 1 - flags % 2
  if (need_pure > 0 and pure_room() < need_pure) or
     (not variant and not sequence_room(flags < 6 and 4 or 3, flags)) then
    atleast[key] = INF
    return budget
  end

  take(k, 1)
  local best = budget
  local c = code[k]
  local r = rank_of(c)
  if best > 0 then best = extend(k, c - r, r + 1, 1, 1, 0, flags, best) end
  if r == 1 and best > 0 then best = extend(k, c - r, 13, -1, 1, 0, flags, best) end
  if variant and cnt[k] >= 2 and best > 0 then    -- tunnela
    take(k, 2)
    best = solve(k, flags < 3 and flags + 1 or flags, best)
    give(k, 2)
  end
  if best > 0 then best = try_sets(k, flags, best) end
  local cost = pts[k]                            -- left unmatched
  if cost < best then
    spent = spent + cost
    best = cost + solve(k, flags, best - cost)
    spent = spent - cost
  end
  give(k, 1)

  if best < budget then
    exact[key] = best
    if spent + best < found then found = spent + best end
  else
    atleast[key] = budget
  end
  return best
end

solve_exact = function(k, key, flags, budget)
  return expand(k, key, flags, found > budget and found or budget)
end


-- The values a card may take in a sequence: an ace is 1 or 14.
local function one_or_two_apart(x, y)
  local d = abs(x - y)
  return d == 1 or d == 2
end
local function near(r1, r2)
  local a1, a2 = r1 == 1 and 14 or r1, r2 == 1 and 14 or r2
  return one_or_two_apart(r1, r2) or one_or_two_apart(r1, a2) or
         one_or_two_apart(a1, r2) or one_or_two_apart(a1, a2)
end

-- A wild card matters as a natural only beside cards of its suit (pure
-- sequences) or with two more copies of itself (tunnela); otherwise it is
-- always at least as good as a substitute.
local function natural_use(hand, c)
  if variant and hand[c] >= 3 then return true end
  local base, r = c - rank_of(c), rank_of(c)
  for q = 1, 13 do
    if q ~= r and hand[base + q] and near(r, q) then return true end
  end
  return false
end

-- The hand with its suits renamed so that the suit with the fewest cards
-- comes first (the last with `densest`): the rules do not tell suits apart,
-- and the search, which places the lowest code first, then settles the few
-- lone cards (and the substitutes they take) before it spreads the crowded
-- suit.
local by_size_hand, by_size_wild = {}, {}   -- kept between ratings, all 52 codes written
for c = 1, 52 do by_size_hand[c], by_size_wild[c] = 0, false end
local function suits_by_size(hand, is_wild, densest)
  local size = { 0, 0, 0, 0 }
  for c, n in pairs(hand) do
    local s = floor((c - 1) / 13) + 1
    size[s] = size[s] + n
  end
  if densest then
    for s = 1, 4 do size[s] = -size[s] end
  end
  -- Sorted by size (largest first once negated), then by suit, by
  -- insertion (no closure for the compiler to stop at).
  local order = { 1, 2, 3, 4 }
  for i = 2, 4 do
    local s, j = order[i], i - 1
    while j >= 1 and size[order[j]] > size[s] do
      order[j + 1] = order[j]
      j = j - 1
    end
    order[j + 1] = s
  end
  local new_hand, new_wild = by_size_hand, by_size_wild
  for to, from in ipairs(order) do
    for r = 1, 13 do
      local c, nc = r + 13 * (from - 1), r + 13 * (to - 1)
      new_hand[nc], new_wild[nc] = hand[c], is_wild[c]
    end
  end
  return new_hand, new_wild
end

-- The pure melds at hand, listed before the search: pure sequences of 3 to
-- `longest` cards (wild cards kept as naturals standing at their places)
-- and on 21-card hands tunnelas. melds_from holds a meld's lowest code (a
-- tunnela's code), melds_len its length (0 for a tunnela); melds_suit
-- and melds_bits its suit and value bits, as in `held` (an ace above the
-- king is bit 14).
local melds_from, melds_len, melds_n = {}, {}, 0
local melds_suit, melds_bits = {}, {}
local melds_entry = {}   -- [8 * i + j]: the entry of meld i's card j
-- What taking sequence i out changes, so that its cards move together: the
-- value bits of its cards in `held` (an ace as bits 1 and 14), the weight
-- of its cards in the memo key and how many of them are wild cards.
local melds_held, melds_weight, melds_wild = {}, {}, {}
-- 21-card: the melds in order split in two lists, those that keep a wild
-- card at its place and the others, each ending with INF.
local wild_melds, plain_melds, wild_melds_n = {}, {}, 0

local function at_hand(c)
  local e = index_of[c]
  return e and cnt[e] > 0
end

-- The code of the card `i` places above code c in its suit (past the king,
-- the ace).
local function above(c, i)
  return rank_of(c) + i > 13 and c + i - 13 or c + i
end

-- Whether a listed pure sequence of `len` cards from code `first` to code
-- `last` does no better than the one without a wild card at one of its
-- ends: with 4 cards or more, that shorter sequence is pure too (and
-- listed, or left out in turn for a shorter one), and the wild card it
-- leaves becomes a substitute in the search, which never costs points (a
-- substitute joins any sequence, a 3-card second life becoming a 4-card
-- one, or stays alone at 0). Such sequences are not listed: fewer choices
-- of pure melds, and the same best grouping.
local function wild_at_end(first, last, len)
  return len >= 4 and (defer[index_of[first]] == 1 or defer[index_of[last]] == 1)
end

local function list_melds(longest)
  melds_n = 0
  for base = 0, 39, 13 do
    for v = 1, 12 do
      if at_hand(base + v) and at_hand(base + v + 1) then
        for len = 3, longest do
          local last = above(base + v, len - 1)
          if v + len - 1 > 14 or not at_hand(last) then break end
          if not wild_at_end(base + v, last, len) then
            melds_n = melds_n + 1
            melds_from[melds_n], melds_len[melds_n] = base + v, len
          end
        end
      end
    end
  end
  if variant then
    for e = 1, m do
      if cnt[e] >= 3 then
        melds_n = melds_n + 1
        melds_from[melds_n], melds_len[melds_n] = code[e], 0
      end
    end
  end
end

-- Reorders the melds listed so that those holding the most points come
-- first (ties in list order): the groupings that take them out are
-- searched first, so the best grouping is found early and bounds the
-- search of the others.
local melds_pts, sorted_from, sorted_len = {}, {}, {}
local function order_melds()
  for i = 1, melds_n do
    local c, len = melds_from[i], melds_len[i]
    local p = 0
    if len == 0 then
      p = 3 * pts[index_of[c]]
    else
      for j = 0, len - 1 do p = p + pts[index_of[above(c, j)]] end
    end
    local j = i - 1
    while j >= 1 and melds_pts[j] < p do
      melds_pts[j + 1], sorted_from[j + 1], sorted_len[j + 1] = melds_pts[j], sorted_from[j], sorted_len[j]
      j = j - 1
    end
    melds_pts[j + 1], sorted_from[j + 1], sorted_len[j + 1] = p, c, len
  end
  for i = 1, melds_n do
    local c, len = sorted_from[i], sorted_len[i]
    local r = rank_of(c)
    melds_from[i], melds_len[i] = c, len
    melds_suit[i] = floor((c - 1) / 13) + 1
    melds_bits[i] = len == 0 and lshift(1, r) or lshift(lshift(1, len) - 1, r)
    if len == 0 then
      melds_entry[8 * i] = index_of[c]
    else
      local bits, w, wild = 0, 0, 0
      for j = 0, len - 1 do
        local e = index_of[above(c, j)]
        melds_entry[8 * i + j] = e
        bits, w, wild = bor(bits, bits_of[e]), w + weight[e], wild + defer[e]
      end
      melds_held[i], melds_weight[i], melds_wild[i] = bits, w, wild
    end
  end
  local plain_n = 0
  wild_melds_n = 0
  for i = 1, melds_n do
    if (melds_len[i] == 0 and defer[melds_entry[8 * i]] or melds_wild[i]) > 0 then
      wild_melds_n = wild_melds_n + 1
      wild_melds[wild_melds_n] = i
    else
      plain_n = plain_n + 1
      plain_melds[plain_n] = i
    end
  end
  wild_melds[wild_melds_n + 1], plain_melds[plain_n + 1] = INF, INF
end

-- Whether meld i is still at hand; take_meld(i, 1) takes it out, (i, -1)
-- gives it back.
local function meld_fits(i)
  local s, bits = melds_suit[i], melds_bits[i]
  if melds_len[i] == 0 then return band(held3[s], bits) ~= 0 end
  return band(held1[s], bits) == bits
end

-- A sequence's cards are of one suit and of different values, so their
-- held counts move by whole masks: one copy less of each value shifts
-- held2 down into held1 and held3 into held2, one more shifts them back
-- up. ZERO[n] has every bit set when n is 0, for the entries that the
-- sequence empties or fills again. (A tunnela moves as three copies of
-- one entry.)
local ZERO = { [0] = -1, 0, 0, 0 }

local function take_meld(i, sign)
  local len = melds_len[i]
  if len == 0 then
    local e = melds_entry[8 * i]
    if sign > 0 then take(e, 3) else give(e, 3) end
    return
  end
  local s, b = melds_suit[i], melds_held[i]
  local nb, h1, h2, h3 = bnot(b), held1[s], held2[s], held3[s]
  if sign > 0 then
    held1[s], held2[s], held3[s] = bor(band(h1, nb), band(h2, b)), bor(band(h2, nb), band(h3, b)), band(h3, nb)
  else
    held1[s], held2[s], held3[s] = bor(h1, b), bor(band(h2, nb), band(h1, b)), bor(band(h3, nb), band(h2, b))
  end
  local last = sign > 0 and 1 or 0   -- the copies of an entry that it empties or fills
  for j = 0, len - 1 do
    local e = melds_entry[8 * i + j]
    local n = cnt[e]
    cnt[e] = n - sign
    placing = bxor(placing, band(lshift(1, e - 1), ZERO[n - last]))
  end
  local w = sign * melds_wild[i]
  enc, wl, left = enc - sign * melds_weight[i], wl - w, left - (sign * len - w)
end

-- 13-card: every grouping that counts holds a pure sequence, its first
-- life. Each pure sequence at hand is taken out in turn and the rest
-- searched with the first life met, so that every wild card left is a
-- plain substitute and the rest needs only its second sequence.
local function first_life(budget)
  local best = budget
  for i = 1, melds_n do
    if best <= 0 then break end
    take_meld(i, 1)
    best = solve(1, after[2 + (melds_len[i] >= 4 and 1 or 0)], best)
    take_meld(i, -1)
  end
  return best
end

-- 21-card: with one or two melds of a choice out, no choice of the melds
-- still to come leaves fewer points than the fewest that the cards at hand
-- leave, the rule aside (every wild card a substitute): the melds a choice
-- takes out are free groups of such a grouping too. That fewest is
-- searched (up to the best grouping found so far) where many choices are
-- still to come: FLOOR_CHOICES[need] melds that still fit, with `need`
-- melds still to take. When it does not beat the best grouping found, no
-- choice below it can, and they are not tried; else it stops them once the
-- best grouping reaches it. Where fewer choices are left, the search costs
-- more than it saves. (On the slowest known hands, the figures of
-- FLOOR_CHOICES left the fewest bounds and search steps; the fewest of the
-- whole hand, asked as well once the first meld's first choice was tried,
-- did more work than it saved.)
local FLOOR_CHOICES = { 4, 14 }

-- How many of the melds from `fw` and `fp` on still fit, counted up to
-- `most`.
local function choices_left(fw, fp, most)
  local n = 0
  while wild_melds[fw] ~= INF and n < most do
    if meld_fits(wild_melds[fw]) then n = n + 1 end
    fw = fw + 1
  end
  while plain_melds[fp] ~= INF and n < most do
    if meld_fits(plain_melds[fp]) then n = n + 1 end
    fp = fp + 1
  end
  return n
end

-- 21-card: every grouping that counts holds three pure melds. Each choice
-- of three from the list is taken out and the rest searched with the rule
-- met. A choice names its melds that keep a wild card at its place first,
-- then the others, each part in list order (a meld twice when the copies
-- allow); the melds are tried in list order all the same. `fw` and `fp`
-- are where the two lists go on. Taking out pure melds leaves no card of
-- the bounds better off, so they cut the choices early, and the more so
-- below the melds that take wild cards away: a wild card still at hand
-- counts as a substitute for every card. Once no meld with a wild card can
-- follow (one without was taken, or none fits any more: taking melds out
-- only takes cards away), the wild cards left turn into substitutes at
-- once, as the search would turn them at every choice below, and the
-- bounds see the cards as the search will. The bounds are asked only once
-- the first meld is out (or the fewest points above, whose search asks
-- them first): with the whole hand, and with two melds out, where each
-- choice of the third soon meets the bounds of its own rest, they cut too
-- seldom to pay for themselves (on the slowest known hands and on random
-- deals alike).
local three_melds
local converted_early = {}

local function three_converted(fp, need, best)
  local n = wild_to_substitutes(converted_early)
  best = three_melds(wild_melds_n + 1, fp, need, best)
  wild_back(converted_early, n)
  return best
end

three_melds = function(fw, fp, need, best)
  if need == 0 then return solve(1, DONE_21, best) end
  if wl > 0 then
    while fw <= wild_melds_n and not meld_fits(wild_melds[fw]) do fw = fw + 1 end
    if fw > wild_melds_n then return three_converted(fp, need, best) end
  end
  local low = 0
  if need < 3 and choices_left(fw, fp, FLOOR_CHOICES[need]) >= FLOOR_CHOICES[need] then
    local keep = found   -- found counts only groupings that meet the rule
    low = solve(1, DONE_21, best)
    found = keep
    if low >= best then return best end
  elseif need == 2 and bounded(DONE_21, best) then
    return best
  end
  local a, b = fw, fp
  while best > low do
    local wi, pi = wild_melds[a], plain_melds[b]
    local with_wild = wi < pi
    local i = with_wild and wi or pi
    if i == INF then break end
    if meld_fits(i) then
      take_meld(i, 1)
      if with_wild then
        best = three_melds(a, fp, need - 1, best)
      else
        best = three_melds(wild_melds_n + 1, b, need - 1, best)
      end
      take_meld(i, -1)
    end
    if with_wild then a = a + 1 else b = b + 1 end
  end
  return best
end

-- Writes the entries of `hand` with its suits renamed (see suits_by_size).
local function enter(hand, printed, is_wild, densest)
  hand, is_wild = suits_by_size(hand, is_wild, densest)
  -- The entry tables are kept from one rating to the next: entries 1..m are
  -- written below, and no entry above m is read.
  for c = 1, 52 do index_of[c] = false end
  for level = 1, 3 do
    for s = 1, 4 do held[level][s] = 0 end
  end
  for s = 1, 4 do wild_bits[s] = 0 end
  m, enc, bal, wl, left, placing, wild_n = 0, 0, printed, 0, 0, 0, 0
  for c = 1, 52 do
    local n = hand[c]
    if n and is_wild[c] and not natural_use(hand, c) then
      bal = bal + n
    elseif n then
      m = m + 1
      local r = rank_of(c)
      code[m], cnt[m], weight[m] = c, 0, 4 ^ (m - 1)
      suit_of[m], bits_of[m] = floor((c - 1) / 13) + 1, r == 1 and bor(2, lshift(1, 14)) or lshift(1, r)
      set_count(m, n)
      pts[m] = is_wild[c] and 0 or card_points(c)
      defer[m] = is_wild[c] and 1 or 0
      if is_wild[c] then
        wild_n = wild_n + 1
        wild_entries[wild_n] = m
        wild_bits[suit_of[m]] = bor(wild_bits[suit_of[m]], bits_of[m])
        wl = wl + n
      else
        left = left + n
      end
      index_of[c] = m
      enc = enc + n * weight[m]
    end
  end
  scale = 4 ^ m
end

-- Fewest points of `hand` (code -> copies, printed jokers left out) with the
-- rule's lives met, or `budget` when that cannot be beaten.
local function best_grouping(hand, printed, is_wild, budget)
  -- 21-card: the crowded suit first; the rest searches of the many choices
  -- then share the states of the sparse suits, which they all leave alike.
  enter(hand, printed, is_wild, variant)
  list_melds(variant and 5 or 6)
  order_melds()
  if compile_again then compile_again(this_chunk, true) end
  spent, found = 0, budget
  local best
  if variant then
    best = three_melds(1, 1, 3, budget)
  else
    best = first_life(budget)
  end
  if clear then
    clear(exact)
    clear(atleast)
  else
    exact, atleast = {}, {}
  end
  return best
end

-- Whether `hand` (code -> copies) holds `need` disjoint pure melds (three
-- consecutive cards of a suit, ace low or high, or on 21-card hands three
-- identical cards); longer melds contain such three, so these suffice.
local function has_pure_melds(hand, need, from)
  if need <= 0 then return true end
  from = from or 1
  local c = from
  while c <= 52 and not (hand[c] and hand[c] > 0) do c = c + 1 end
  if c > 52 then return false end
  local r = rank_of(c)
  local runs = {}
  if r <= 11 then runs[1] = { c, c + 1, c + 2 } end
  if r == 1 then runs[#runs + 1] = { c, c + 11, c + 12 } end   -- Q K A
  for _, run in ipairs(runs) do
    local ok = true
    for i = 2, 3 do ok = ok and (hand[run[i]] or 0) > 0 end
    if ok then
      for _, x in ipairs(run) do hand[x] = hand[x] - 1 end
      local found = has_pure_melds(hand, need - 1, c)
      for _, x in ipairs(run) do hand[x] = hand[x] + 1 end
      if found then return true end
    end
  end
  if variant and hand[c] >= 3 then
    hand[c] = hand[c] - 3
    local found = has_pure_melds(hand, need - 1, c)
    hand[c] = hand[c] + 3
    if found then return true end
  end
  local n = hand[c]
  hand[c] = 0                                    -- no pure meld from card c
  local found = has_pure_melds(hand, need, c + 1)
  hand[c] = n
  return found
end

-- The hand (code -> copies, nil when not held) and its wild codes (true or
-- false) of the rating under way: tables kept between ratings and written
-- for all 52 codes, so that they stay plain arrays.
local held_hand, wild_codes = {}, {}
for c = 1, 52 do held_hand[c], wild_codes[c] = 0, false end

local function wild_set(wild)
  local is_wild = wild_codes
  for c = 1, 52 do is_wild[c] = false end
  local w = wild_code(wild)
  if not w then return is_wild end
  local r = rank_of(w)
  for s = 0, 3 do is_wild[r + s * 13] = true end
  if variant then
    local base = w - r
    is_wild[base + r % 13 + 1] = true          -- upper: one above (K -> A)
    is_wild[base + (r + 11) % 13 + 1] = true   -- lower: one below (A -> K)
  end
  return is_wild
end

-- The zivezi rules of a 21-card hand: the best of D >= 6 groupings (every
-- card outside six or seven zivezis; or with exactly six zivezis and three
-- pure melds in the rest, the zivezis' own points), or `best`.
local function zivezi_rules(hand, is_wild, total, best)
  local pair_codes, pair_points = {}, 0
  for c = 1, 52 do
    if hand[c] and hand[c] >= 2 then
      pair_codes[#pair_codes + 1] = c
      if not is_wild[c] then pair_points = pair_points + 2 * card_points(c) end
    end
  end
  local n = #pair_codes
  if n >= 8 then return 0 end
  if n < 6 then return best end
  best = min(best, total - pair_points)
  -- Six of the (six or seven) pairs as zivezis, the rest holding three pure
  -- melds: leave out one pair when there are seven.
  for skip = n == 7 and 1 or 0, n == 7 and 7 or 0 do
    local points = 0
    for i, c in ipairs(pair_codes) do
      if i ~= skip then
        hand[c] = hand[c] - 2
        if not is_wild[c] then points = points + 2 * card_points(c) end
      end
    end
    if points < best and has_pure_melds(hand, 3) then best = points end
    for i, c in ipairs(pair_codes) do
      if i ~= skip then hand[c] = hand[c] + 2 end
    end
  end
  return best
end

-- 13-card: whether some `length` consecutive values of one suit (ace low or
-- high) can be a sequence: every value not held as a natural (a card not of
-- the wild value) filled by one of `subs` substitutes.
local function sequence_fits(hand, is_wild, length, subs)
  for base = 0, 39, 13 do
    for v = 1, 15 - length do
      local need = 0
      for i = 0, length - 1 do
        local c = base + (v + i - 1) % 13 + 1
        if not (hand[c] and hand[c] > 0 and not is_wild[c]) then need = need + 1 end
      end
      if need <= subs then return true end
    end
  end
  return false
end

-- 13-card: whether the hand can hold both lives at all: a pure sequence of
-- 3 or 4 cards (wild cards at their own places) and, apart from it, a
-- sequence of 4 or 3 cards with substitutes from the printed jokers and the
-- wild cards the pure one left. Longer lives hold such pieces, so when no
-- pair fits, every grouping shows the cap.
local function lives_possible(hand, is_wild, printed)
  local wilds = printed
  for c = 1, 52 do
    if hand[c] and is_wild[c] then wilds = wilds + hand[c] end
  end
  for base = 0, 39, 13 do
    for length = 3, 4 do
      for v = 1, 15 - length do
        local held, taken = true, 0
        for i = 0, length - 1 do
          local c = base + (v + i - 1) % 13 + 1
          if not (hand[c] and hand[c] > 0) then held = false end
        end
        if held then
          for i = 0, length - 1 do
            local c = base + (v + i - 1) % 13 + 1
            hand[c] = hand[c] - 1
            if is_wild[c] then taken = taken + 1 end
          end
          local fits = sequence_fits(hand, is_wild, 7 - length, wilds - taken)
          for i = 0, length - 1 do
            local c = base + (v + i - 1) % 13 + 1
            hand[c] = hand[c] + 1
          end
          if fits then return true end
        end
      end
    end
  end
  return false
end

-- The hand's strength under its game's rules (header comment), and an error
-- text when the hand cannot be dealt from three decks.
local function rate(codes, wild)
  variant = #codes > 14
  after = variant and AFTER_21 or AFTER_13
  local cap = variant and CAP_21 or CAP_13
  if #codes == 0 then return 0 end
  if #codes > MAX_CARDS then return cap, "more than 22 cards" end
  local is_wild = wild_set(wild)
  local hand, printed, wilds, total = held_hand, 0, 0, 0
  for c = 1, 52 do hand[c] = nil end
  for _, c in ipairs(codes) do
    if c == 0 then
      printed = printed + 1
      if printed > MAX_PRINTED then return cap, "more than six printed jokers" end
    else
      hand[c] = (hand[c] or 0) + 1
      if hand[c] > MAX_COPIES then return cap, "more than three copies of card " .. c end
      if not is_wild[c] then total = total + card_points(c) end
    end
    if c == 0 or is_wild[c] then wilds = wilds + 1 end
  end

  local best = cap
  if variant then
    local triples = 0
    for _, n in pairs(hand) do
      if n >= 3 then triples = triples + 1 end
    end
    if triples >= 3 or wilds >= 8 then return 0 end
    best = zivezi_rules(hand, is_wild, total, best)
    if best == 0 or not has_pure_melds(hand, 3) then return best end
  elseif not lives_possible(hand, is_wild, printed) then
    return best
  end
  return best_grouping(hand, printed, is_wild, best)
end

-- Functions called by the bridge -------------------------------------------

function checkForBestHandTest(wild, hand)
  local codes, bad = parse_hand(hand)
  local strength, err = rate(codes, wild)
  local result = { [4] = strength, hand_strength = strength, version = VERSION }
  if #bad > 0 then
    err = (err and err .. "; " or "") .. "not card codes, left out: " .. concat(bad, " ")
  end
  result.error = err
  return result
end

function get_version()
  return VERSION
end

-- Called by the script manager with a table of settings. What this script
-- keeps between calls (its tables, the carry counts) depends on no
-- setting, so there is nothing to set up.
function init(params)
end

end   -- the locals above are closed upvalues from here on

-- Warming the search's paths while the script loads -------------------------

-- LuaJIT compiles a path of the search the first time a hand takes it: on a
-- fresh state the hardest hands' first ratings spent five to fifteen times
-- their later ones compiling (10 to 30 ms). Rating hard hands of both sizes
-- four times here (about 0.15 to 0.25 s, once per load) compiles the
-- search's hard paths before the first throw; a new hand then compiles only
-- what is its own. Four rounds rather than two: a side exit is compiled only
-- once it has been taken ten times, so the rarer paths of the first two
-- rounds were still compiled by the first ratings after the load; and a
-- side trace that LuaJIT fails to assemble ("register coalescing too
-- complex", in about a quarter of fresh states) is retried at each of its
-- exit's next 245 takes, ten to twenty microseconds a try, which the later
-- rounds take instead of the first ratings. The hands are the slowest that
-- long searches for them found, with spades and clubs, hearts and diamonds
-- swapped (the rules do not tell suits apart). The ratings change nothing
-- kept between calls. The 13-card hands come first: warmed after the
-- 21-card ones, the 13-card search's paths were compiled as branches off the
-- 21-card traces, and the hardest 13-card hands then rated about twice as
-- slowly; the 21-card hands rate no slower for it.
local WARM_UP_HANDS = {
  {20, "34,33,41,8,4,28,2,3,15,5,6,7,41"},
  {33, "15,2,31,0,41,41,29,28,21,30,32,33,34"},
  {7, "48,48,22,33,35,6,8,4,5,23,7,9,10"},
  {34, "3,29,21,29,16,9,42,43,44,45,46,47,48"},
  {3, "6,28,9,29,9,32,30,27,4,31,1,33,34,35,36,37,38,3,39,5,2"},
  {3, "52,46,49,5,3,2,24,40,41,51,43,42,45,1,47,48,50,4,43,44,9"},
  {7, "6,4,15,5,7,25,23,17,19,16,21,9,20,26,1,26,24,14,22,18,8"},
  {47, "13,46,8,12,47,6,48,1,2,3,4,5,14,7,9,10,11,12,49,45,12"},
  {7, "51,43,41,8,7,1,6,40,9,50,42,44,45,46,47,5,49,48,51,52,51"},
  {5, "5,8,8,8,12,1,2,3,4,6,6,7,9,29,11,12,13,3,40,12,10"},
  {42, "11,41,2,5,17,40,1,3,4,16,6,7,8,3,5,4,2,15,11,42,4"},
  {47, "46,23,11,49,45,47,14,11,16,17,18,19,21,22,48,24,0,14,15,20,50"},
  {18, "35,44,40,31,32,3,35,4,42,43,6,45,46,47,48,49,50,51,52,5,30"},
  {43, "4,1,27,44,3,29,2,28,33,30,31,38,34,36,37,39,40,39,47,35,5"},
  {29, "52,4,17,5,3,16,51,1,39,10,6,8,9,14,11,12,13,40,15,7,2"},
  {21, "9,8,20,33,16,10,11,50,38,50,19,37,22,24,23,21,34,35,32,18,36"},
  {3, "1,46,49,5,3,44,52,40,41,42,43,42,45,41,47,48,2,4,43,44,9"},
  {17, "21,34,43,46,19,20,31,17,42,20,44,45,30,47,34,29,28,16,48,18,15"},
  {7, "34,7,21,31,24,49,35,32,29,19,9,22,10,34,23,33,33,8,36,49,20"},
  {17, "7,34,32,46,19,41,31,17,42,43,44,45,30,33,7,29,20,16,44,18,15"},
  {7, "34,7,21,31,24,49,35,32,5,19,9,22,10,34,23,33,6,8,36,49,20"},
}
for _ = 1, 4 do
  for _, hand in ipairs(WARM_UP_HANDS) do checkForBestHandTest(hand[1], hand[2]) end
end

-- Then random deals, as the table deals them (13 cards from two decks, 21
-- from three, the wild card any code), the same ones at every load: the hard
-- hands above take the search's deepest paths, random hands the many
-- shallow ones, whose traces were otherwise compiled by the first throws
-- after the load. 300 13-card and 1,000 21-card deals, 13-card first as
-- above: some 40 to 60 ms more, once per load (70 ms without the JIT).
do
  local seed = 20261231
  local function draw(n)   -- 1..n (Park-Miller: exact in doubles)
    seed = seed * 16807 % 2147483647
    return seed % n + 1
  end
  local deck, codes = {}, {}
  local function deal(size, decks)
    local n = 0
    for _ = 1, decks do
      for c = 0, 52 do
        n = n + 1
        deck[n] = c
      end
      n = n + 1
      deck[n] = 0   -- the deck's second printed joker
    end
    for i = 1, size do
      local j = i - 1 + draw(n - i + 1)
      deck[i], deck[j] = deck[j], deck[i]
      codes[i] = deck[i]
    end
    for i = size + 1, #codes do codes[i] = nil end
    return draw(52), table.concat(codes, ",")
  end
  for _ = 1, 300 do checkForBestHandTest(deal(13, 2)) end
  for _ = 1, 1000 do checkForBestHandTest(deal(21, 3)) end
end
