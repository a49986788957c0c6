--[[
Hand-strength script: rates a whole hand by the best grouping it allows.

Called by the table screen through the native script bridge, on the main
thread, each time the player throws a card (and so fast enough for every card
move: a 21-card hand rates in well under 2 ms). All scripts share one Lua
state, so everything here is local except the globals the bridge calls:

  checkForBestHandTest(wild, hand) -> result table
  get_version()                    -> this script's version text
  init(params)                     -> nothing

Arguments:
  wild   the wild card's code as an integer; -1 (or 0, the printed joker, or
         anything that is not a face-card code) means no wild value.
  hand   the hand's card codes as decimal text joined by "," ("1,14,0,52").
         Empty items are skipped; an item that is not a code 0..52 is left
         out and named in the result's "error". A hand that three decks
         cannot give (more than 22 cards, or a card more than three times)
         is not searched: it rates at the cap (80 / 120) with an "error".
Result table:
  [4]            the hand strength: the fewest points the hand can be left
                 with, as an integer (0 is a hand ready to declare)
  "hand_strength" the same number
  "version"      get_version()
  "error"        present only when the hand text was not all good

Card codes: 0 printed joker; 1..52 = value + (suit - 1) * 13 (value 1 ace ..
13 king; suits club, diamond, heart, spade). Points: ace, king, queen, jack 10;
number cards their value; jokers and wild cards 0.

Which game: a hand of more than 14 cards is a 21-card hand (three decks),
otherwise a 13-card hand. The hand passed leaves out the card being thrown.

Jokers and wild cards: the printed joker and every card of the wild card's
value. On 21-card hands also the upper and lower wild cards: the wild card's
suit, one value above and one below (above a king is the ace, below an ace the
king). A wild card may also stand at its own place in a pure sequence (and in
a tunnela), or substitute for any card elsewhere.

Melds: pure sequence (3 to 13 consecutive cards of one suit, no substitute,
ace low A-2-3 or high Q-K-A, no wrap K-A-2); impure sequence (the same with
substitutes); set (3 or 4 cards of one value, distinct suits, substitutes
allowed); 21-card only: tunnela (three identical cards) and zivezi (a pair of
identical cards).

13-card points, capped at 80 (the usual rules):
  - with a pure sequence and a second sequence (pure or impure): the points of
    the cards in no meld;
  - with a pure sequence but no second sequence: all cards except those of
    pure sequences;
  - without a pure sequence: all cards.
21-card points, capped at 120, the smallest of:
  - 0 with three tunnelas, eight zivezis, or eight jokers / wild cards;
  - with at least three pure sequences or tunnelas: the points of the cards in
    no meld (zivezis do not count as melds here);
  - all cards except those of pure sequences and tunnelas;
  - with six or seven zivezis: all cards except those of the zivezis.
]]

local floor, min, abs = math.floor, math.min, math.abs
local tonumber, type, tostring, pairs, ipairs = tonumber, type, tostring, pairs, ipairs
local concat = table.concat

local VERSION = "handstrength1"
local CAP_13, CAP_21 = 80, 120
local INF = 1e9
-- Three decks: at most three copies of a card, and a 21-card hand with the
-- card just picked. These bounds also keep the search's memo keys exact.
local MAX_CARDS, MAX_COPIES = 22, 3

local function rank_of(c) return (c - 1) % 13 + 1 end

local function card_points(c)
  local r = rank_of(c)
  if r == 1 or r >= 10 then return 10 end
  return r
end

-- Parses the hand text into a list of codes; items that are not codes go to
-- the second list.
local function parse_hand(hand)
  local codes, bad = {}, {}
  if type(hand) ~= "string" then
    if hand ~= nil then bad[1] = tostring(hand) end
    return codes, bad
  end
  for item in (hand .. ","):gmatch("([^,]*),") do
    local digits = item:match("^%s*(%d+)%s*$")
    local n = digits and tonumber(digits)
    if n and n <= 52 then
      codes[#codes + 1] = n
    elseif item:match("%S") then
      bad[#bad + 1] = item
    end
  end
  return codes, bad
end

-- Search over one hand ----------------------------------------------------
-- The hand's distinct non-joker codes, ascending, are entries k = 1..m:
-- code[k], cnt[k] copies not yet placed, pts[k] their points, weight[k] =
-- 4^(k-1) (cnt[k] <= 3, so the counts pack into one exact number, enc).
-- The search always places the lowest remaining card first, so every meld is
-- found from its lowest card. jokers: substitutes not yet used. p counts pure
-- sequences (and tunnelas), s sequences of any kind, both capped at what the
-- rule needs; the memo key packs counts, jokers, p and s into one number.
-- Branch and bound: a search looks only for results below its budget and
-- answers min(true value, budget); `exact` keeps values found below the
-- budget, `atleast` the budgets that were not beaten.
-- One rating runs at a time (main thread), so the state is plain upvalues.

local code, cnt, pts, weight, index_of = {}, {}, {}, {}, {}
local m, enc, jokers, scale = 0, 0, 0, 1
local exact, atleast = {}, {}
local variant, full, need_p, need_s = false, false, 0, 0

local solve -- forward

-- Whether entry o could still be part of a pure sequence (three consecutive
-- cards of its suit at hand, ace low or high) or of a tunnela.
local function pure_possible(o)
  if variant and cnt[o] >= 3 then return true end
  local c = code[o]
  local q = rank_of(c)
  local base = c - q
  for i = 1, q == 1 and 2 or 1 do
    local v = i == 2 and 14 or q
    local run = 0
    for rr = v - 2, v + 2 do
      local e = rr >= 1 and rr <= 14 and index_of[base + (rr == 14 and 1 or rr)]
      if e and cnt[e] > 0 then
        run = run + 1
        if run >= 3 then return true end
      else
        run = 0
      end
    end
  end
  return false
end

local function take(k, n) cnt[k] = cnt[k] - n; enc = enc - n * weight[k] end
local function give(k, n) cnt[k] = cnt[k] + n; enc = enc + n * weight[k] end

-- Grows a sequence from card k along its suit (`base` is the suit's code
-- offset): dir +1 walks up from the card's value; dir -1 walks down from the
-- king with the card, an ace, on top (Q-K-A). `len` cards so far, the last
-- one natural, `used` substitutes inside. Returns the smaller of `best` and
-- the best result of every sequence that starts like this.
local function extend(k, base, rank, dir, len, used, p, s, best)
  local pad = len < 3 and 3 - len or 0
  local next_o = rank >= 1 and rank <= 13 and index_of[base + rank]
  if pad > 0 and next_o and cnt[next_o] > 0 and not pure_possible(next_o) then
    pad = 99   -- the next natural does better than a substitute (tried below)
  end
  if used + pad <= jokers and (dir > 0 or len > 1) then
    local j = used + pad
    local np = (j == 0 and p < need_p) and p + 1 or p
    local ns = s < need_s and s + 1 or s
    jokers = jokers - j
    best = solve(k, np, ns, best)
    jokers = jokers + j
  end
  local gap = 0
  while best > 0 and used + gap <= jokers and len + gap < 13 do
    local r = rank + gap * dir
    if r < 1 or r > 13 then break end
    local o = index_of[base + r]
    if o and cnt[o] > 0 then
      take(o, 1)
      best = extend(k, base, r + dir, dir, len + gap + 1, used + gap, p, s, best)
      give(o, 1)
    end
    if not full then break end   -- pure only: no gaps
    -- A substitute in place of a natural at hand is only worth it when that
    -- natural could still join a pure meld; otherwise the natural does at
    -- least as well here (and the search tries it).
    if o and cnt[o] > 0 and not pure_possible(o) then break end
    gap = gap + 1
  end
  return best
end

-- Whether the card `step` codes above card k is at hand, not chosen for
-- the set, and of no use to a pure meld.
local function spare_natural(k, step, chosen)
  if chosen then return false end
  local o = index_of[code[k] + step]
  return o ~= nil and cnt[o] > 0 and not pure_possible(o)
end

-- One set: card k (already taken) with the cards a, b, c (entry or false)
-- and substitutes up to three cards.
local function one_set(k, a, b, c, p, s, best)
  local size = 1 + (a and 1 or 0) + (b and 1 or 0) + (c and 1 or 0)
  local j = size < 3 and 3 - size or 0
  if size < 2 or j > jokers then return best end
  if j > 0 and (spare_natural(k, 13, a) or spare_natural(k, 26, b) or spare_natural(k, 39, c)) then
    return best   -- a natural left out would do better than the substitute
  end
  if a then take(a, 1) end
  if b then take(b, 1) end
  if c then take(c, 1) end
  jokers = jokers - j
  best = solve(k, p, s, best)
  jokers = jokers + j
  if a then give(a, 1) end
  if b then give(b, 1) end
  if c then give(c, 1) end
  return best
end

-- Sets of card k with one card of each chosen higher suit. A lone card with
-- two substitutes is left to the sequences, which do at least as well.
local function try_sets(k, p, s, best)
  local c = code[k]
  local e1, e2, e3 = index_of[c + 13], index_of[c + 26], index_of[c + 39]
  local o1 = e1 and cnt[e1] > 0 and e1
  local o2 = e2 and cnt[e2] > 0 and e2
  local o3 = e3 and cnt[e3] > 0 and e3
  for ia = 0, o1 and 1 or 0 do
    for ib = 0, o2 and 1 or 0 do
      for ic = 0, o3 and 1 or 0 do
        if best > 0 then
          best = one_set(k, ia == 1 and o1, ib == 1 and o2, ic == 1 and o3, p, s, best)
        end
      end
    end
  end
  return best
end

-- At most how many more pure melds the cards from entry `from` on can make:
-- each takes three cards that could still join one.
local function pure_room(from)
  local n = 0
  for k = from, m do
    if cnt[k] > 0 and pure_possible(k) then n = n + cnt[k] end
  end
  return floor(n / 3)
end

-- min(fewest points left by the cards not yet placed, budget); INF when the
-- rule's requirement (need_p, need_s) cannot be met. Entries below `from`
-- are empty.
solve = function(from, p, s, budget)
  local k = from
  while k <= m and cnt[k] == 0 do k = k + 1 end
  if k > m then
    local v = (p >= need_p and s >= need_s) and 0 or INF
    return v < budget and v or budget
  end
  local key = enc + scale * (jokers + 32 * (p * 4 + s))
  local known = exact[key]
  if known then return known < budget and known or budget end
  known = atleast[key]
  if known and known >= budget then return budget end

  if p < need_p and pure_room(k) < need_p - p then
    atleast[key] = INF
    return budget
  end

  take(k, 1)
  local best = budget
  local c = code[k]
  local r = rank_of(c)
  best = extend(k, c - r, r + 1, 1, 1, 0, p, s, best)
  if r == 1 and best > 0 then best = extend(k, c - r, 13, -1, 1, 0, p, s, best) end
  if variant and cnt[k] >= 2 and best > 0 then  -- tunnela
    take(k, 2)
    best = solve(k, p < need_p and p + 1 or p, s, best)
    give(k, 2)
  end
  if full and best > 0 then best = try_sets(k, p, s, best) end
  local cost = pts[k]                            -- left unmatched
  if cost < best then best = cost + solve(k, p, s, best - cost) end
  give(k, 1)

  if best < budget then exact[key] = best else atleast[key] = budget end
  return best
end

-- Fresh search state over `hand` (code -> copies, printed jokers left out):
-- `all_melds` false keeps only pure sequences and tunnelas; np, ns: the pure
-- and sequence counts the rule asks for before melds count.
local function prepare(hand, is_wild, is_variant, all_melds, np, ns)
  code, cnt, pts, weight, index_of = {}, {}, {}, {}, {}
  m, enc, jokers, exact, atleast = 0, 0, 0, {}, {}
  variant, full, need_p, need_s = is_variant, all_melds, np, ns
  for c = 1, 52 do
    local n = hand[c]
    if n then
      m = m + 1
      code[m], cnt[m], weight[m] = c, n, 4 ^ (m - 1)
      pts[m] = is_wild[c] and 0 or card_points(c)
      index_of[c] = m
      enc = enc + n * weight[m]
    end
  end
  scale = 4 ^ m
end

-- The values a card may take in a sequence: an ace is 1 or 14.
local function near(r1, r2)
  local a1, a2 = r1 == 1 and 14 or r1, r2 == 1 and 14 or r2
  for _, x in ipairs({ r1, a1 }) do
    for _, y in ipairs({ r2, a2 }) do
      local d = abs(x - y)
      if d == 1 or d == 2 then return true end
    end
  end
  return false
end

-- A wild card matters as a natural only beside cards of its suit (pure
-- sequences) or with two more copies of itself (tunnela); otherwise it is
-- always at least as good as a substitute.
local function natural_use(hand, c, variant)
  if variant and hand[c] >= 3 then return true end
  local base, r = c - rank_of(c), rank_of(c)
  for q = 1, 13 do
    if q ~= r and hand[base + q] and near(r, q) then return true end
  end
  return false
end

-- Best points using every kind of meld with the requirement met, over each
-- split of the useful wild cards between substitutes and naturals.
local function best_with_all_melds(hand, printed, is_wild, variant, np, ns, budget)
  prepare(hand, is_wild, variant, true, np, ns)
  jokers = printed
  local choices = {}
  for k = 1, m do
    if is_wild[code[k]] then
      if natural_use(hand, code[k], variant) then
        choices[#choices + 1] = k
      else
        jokers = jokers + cnt[k]
        take(k, cnt[k])
      end
    end
  end
  local best = budget
  local function split(i)
    if i > #choices then
      best = solve(1, 0, 0, best)
      return
    end
    local k = choices[i]
    local n = cnt[k]
    for t = 0, n do
      if best == 0 then return end
      take(k, t); jokers = jokers + t
      split(i + 1)
      give(k, t); jokers = jokers - t
    end
  end
  split(1)
  return best
end

-- Best points keeping only pure sequences (and tunnelas), with at least np
-- of them (INF when the hand cannot make them), or the budget when it cannot
-- be beaten. Wild cards stay naturals.
local function best_with_pure_melds(hand, is_wild, variant, np, budget)
  prepare(hand, is_wild, variant, false, np, 0)
  return solve(1, 0, 0, budget)
end

local function wild_set(wild, variant)
  local is_wild = {}
  local w = tonumber(wild)
  if not (w and w == floor(w) and w >= 1 and w <= 52) then return is_wild end
  local r = rank_of(w)
  for s = 0, 3 do is_wild[r + s * 13] = true end
  if variant then
    local base = w - r
    is_wild[base + r % 13 + 1] = true          -- upper: one above (K -> A)
    is_wild[base + (r + 11) % 13 + 1] = true   -- lower: one below (A -> K)
  end
  return is_wild
end

-- The hand's fewest points under its game's rules (header comment), and an
-- error text when the hand cannot be dealt from three decks.
local function rate(codes, wild)
  local variant = #codes > 14
  local best = variant and CAP_21 or CAP_13
  if #codes > MAX_CARDS then return best, "more than 22 cards" end
  local is_wild = wild_set(wild, variant)
  local hand, printed, wilds, total = {}, 0, 0, 0
  for _, c in ipairs(codes) do
    if c == 0 then
      printed = printed + 1
    else
      hand[c] = (hand[c] or 0) + 1
      if hand[c] > MAX_COPIES then return best, "more than three copies of card " .. c end
      if not is_wild[c] then total = total + card_points(c) end
    end
    if c == 0 or is_wild[c] then wilds = wilds + 1 end
  end

  if variant then
    local pairs_n, triples, pair_points = 0, 0, 0
    for c, n in pairs(hand) do
      pairs_n = pairs_n + floor(n / 2)
      triples = triples + floor(n / 3)
      if not is_wild[c] then pair_points = pair_points + floor(n / 2) * 2 * card_points(c) end
    end
    if triples >= 3 or pairs_n >= 8 or wilds >= 8 then return 0 end
    if pairs_n >= 6 then best = min(best, total - pair_points) end
  end

  -- The other melds count only once the hand has its lives: 13-card, a pure
  -- sequence and a second sequence; 21-card, three pure sequences or tunnelas.
  local np, ns = 1, 2
  if variant then np, ns = 3, 0 end
  best = best_with_pure_melds(hand, is_wild, variant, 0, best)
  if best > 0 and best_with_pure_melds(hand, is_wild, variant, np, INF) < INF then
    best = best_with_all_melds(hand, printed, is_wild, variant, np, ns, best)
  end
  exact, atleast = {}, {}
  return best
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

-- Called by the script manager with a table of settings. This script keeps
-- no state between calls, so there is nothing to set up.
function init(params)
end
