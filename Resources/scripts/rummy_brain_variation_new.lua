--[[
Rules script: rates one group of a player's hand and counts its points.

Called by the table screen through the native script bridge, on the main
thread, once per group on every holder pass. All scripts share one Lua state,
so everything here is local except the globals the bridge calls:

  validate_meld(wild, cards)                         -> group word (13-card tables)
  variation_validate_meld(wild, upper, lower, cards) -> group word (21-card tables)
  count_points(cards, wild)                          -> points as decimal text
  init(params)                                       -> nothing

Arguments as the bridge passes them:
  wild, upper, lower  card codes as decimal text; "0" (or anything that is not
                      a face-card code) means no wild card, "-1" no upper or
                      lower wild card.
  cards               a table whose string list "cards" arrives flattened: the
                      fields are named "cards" plus a number that keeps growing
                      from call to call ("cards7", "cards8", ...); the numbers
                      give the group's order. A plain list under "cards" is
                      read too.
Card codes: 0 printed joker; 1..52 = value + (suit - 1) * 13, value 1 ace ..
13 king, suits club, diamond, heart, spade. A code is decimal digits alone:
a code outside 0..52, or text that is not digits ("x", "3.5", "-1", and "-0"
too), makes the group "invalid" and counts nothing; as wild, upper or lower
such text means no wild card, like "0" for wild and "-1" for the others.
A group may hold any number of printed jokers; the hand-strength script
takes hands of at most six (two in each of three decks).

Group words (lower case; the hand code upper-cases them):
  "pure"     3 to 13 cards of one suit in consecutive values, no substitute.
             Ace is low (A-2-3) or high (Q-K-A), never both (no K-A-2). A
             wild card standing at its own place is a natural card.
  "impure"   3 to 13 cards: the natural cards are of one suit with distinct
             values, and jokers / wild cards fill the gaps or extend the ends.
  "set"      3 or 4 cards: the natural cards share one value and have
             distinct suits; jokers / wild cards make up the rest.
  "joker"    a group made only of jokers and wild cards (any size).
  "tunnela"  21-card only: exactly three identical cards (same value and suit).
  "zivezi"   21-card only: exactly two identical cards (same value and suit),
             the pair that the 21-card game counts towards its eight-pair
             declaration (the holder shows it as a pair).
  "invalid"  anything else, an empty group included.
The script never answers "1st Life" or "2nd Life": which sequences are the
hand's lives is decided by the hand code from the "pure" / "impure" words.
Checked in this order: tunnela, zivezi (21-card), pure, joker, impure, set.

Jokers and wild cards: the printed joker (code 0) and every card of the wild
card's value, any suit. On 21-card tables also the upper and lower wild cards
exactly as passed (they are one value above / below the wild card, same suit).

Points (count_points): ace, king, queen and jack 10; number cards their value;
jokers and cards of the wild card's value 0. The answer is the plain sum of
the group's cards, whatever the group is: the hand code asks only for groups
it counts, takes the upper and lower wild cards out itself on 21-card tables,
and applies the lives rule and the 80 / 120 caps to the hand.
]]

local floor = math.floor
local tonumber, type, pairs, ipairs = tonumber, type, pairs, ipairs
local tostring, sort = tostring, table.sort

-- Card code helpers -------------------------------------------------------

local JOKER = 0

-- A card code 0..52 from decimal text written in digits alone (spaces
-- around allowed) or from a whole number; nil otherwise. A sign is never part
-- of a code: "-0" and the number -0 are no codes, like "-1" (the
-- hand-strength script reads its hand the same way).
local function parse_code(v)
  local n
  if type(v) == "number" then
    if v == 0 and 1 / v < 0 then return nil end
    n = v
  elseif type(v) == "string" then
    local digits = v:match("^%s*(%d+)%s*$")
    n = digits and tonumber(digits)
  end
  if n and n == floor(n) and n >= 0 and n <= 52 then return n end
  return nil
end

local function rank_of(code) return (code - 1) % 13 + 1 end
local function suit_of(code) return floor((code - 1) / 13) + 1 end

-- The wild card's value (1..13) from a code text, or nil when there is none.
local function wild_rank(wild)
  local code = parse_code(wild)
  if code and code ~= JOKER then return rank_of(code) end
  return nil
end

local function card_points(code, wrank)
  if code == JOKER then return 0 end
  local r = rank_of(code)
  if r == wrank then return 0 end
  if r == 1 or r >= 10 then return 10 end
  return r
end

-- Reads the group's codes in order. Returns the list, or nil when a card is
-- not a valid code or the argument is not a table.
local function read_cards(t)
  if type(t) ~= "table" then return nil end
  local values = {}
  if type(t.cards) == "table" then
    for _, v in ipairs(t.cards) do values[#values + 1] = v end
  else
    local numbered = {}
    for k, v in pairs(t) do
      local n = type(k) == "string" and k:match("^cards(%d+)$")
      if n then numbered[#numbered + 1] = { tonumber(n), v } end
    end
    sort(numbered, function(a, b) return a[1] < b[1] end)
    for i, e in ipairs(numbered) do values[i] = e[2] end
  end
  local codes = {}
  for i, v in ipairs(values) do
    local code = parse_code(v)
    if not code then return nil end
    codes[i] = code
  end
  return codes
end

-- Group shapes ------------------------------------------------------------

local function all_identical(codes)
  for i = 2, #codes do
    if codes[i] ~= codes[1] then return false end
  end
  return true
end

-- Values of cards that all share one suit and have distinct values, with the
-- ace counted high when ace_high; nil when suits differ or a value repeats.
local function suited_values(cards, ace_high)
  local suit, seen, lo, hi = nil, {}, 99, -1
  for _, code in ipairs(cards) do
    local s, r = suit_of(code), rank_of(code)
    if ace_high and r == 1 then r = 14 end
    if suit and s ~= suit then return nil end
    if seen[r] then return nil end
    suit, seen[r] = s, true
    if r < lo then lo = r end
    if r > hi then hi = r end
  end
  return lo, hi
end

-- The naturals fit a run of n cards of one suit (ace low or high).
local function fits_run(naturals, n)
  if n < 3 or n > 13 then return false end
  for _, ace_high in ipairs({ false, true }) do
    local lo, hi = suited_values(naturals, ace_high)
    if lo and hi - lo + 1 <= n then return true end
  end
  return false
end

local function is_pure(codes)
  for _, code in ipairs(codes) do
    if code == JOKER then return false end
  end
  local n = #codes
  if n < 3 or n > 13 then return false end
  for _, ace_high in ipairs({ false, true }) do
    local lo, hi = suited_values(codes, ace_high)
    if lo and hi - lo + 1 == n then return true end
  end
  return false
end

local function is_set(naturals, n)
  if n < 3 or n > 4 or #naturals == 0 then return false end
  local rank, suits = rank_of(naturals[1]), {}
  for _, code in ipairs(naturals) do
    local s = suit_of(code)
    if rank_of(code) ~= rank or suits[s] then return false end
    suits[s] = true
  end
  return true
end

-- is_wild(code) tells a joker or wild card; variant enables the 21-card words.
local function classify(codes, is_wild, variant)
  local n = #codes
  if n == 0 then return "invalid" end
  if variant and (n == 2 or n == 3) and codes[1] ~= JOKER and all_identical(codes) then
    return n == 3 and "tunnela" or "zivezi"
  end
  if is_pure(codes) then return "pure" end
  local naturals = {}
  for _, code in ipairs(codes) do
    if not is_wild(code) then naturals[#naturals + 1] = code end
  end
  if #naturals == 0 then return "joker" end
  if fits_run(naturals, n) then return "impure" end
  if is_set(naturals, n) then return "set" end
  return "invalid"
end

-- Functions called by the bridge -------------------------------------------

function validate_meld(wild, cards)
  local codes = read_cards(cards)
  if not codes then return "invalid" end
  local wrank = wild_rank(wild)
  return classify(codes, function(code)
    return code == JOKER or rank_of(code) == wrank
  end, false)
end

function variation_validate_meld(wild, upper, lower, cards)
  local codes = read_cards(cards)
  if not codes then return "invalid" end
  local wrank = wild_rank(wild)
  local up, low = parse_code(upper), parse_code(lower)
  return classify(codes, function(code)
    return code == JOKER or rank_of(code) == wrank or code == up or code == low
  end, true)
end

function count_points(cards, wild)
  local codes = read_cards(cards)
  if not codes then return "0" end
  local wrank, sum = wild_rank(wild), 0
  for _, code in ipairs(codes) do sum = sum + card_points(code, wrank) end
  return tostring(sum)
end

-- Called by the script manager with a table of settings. This script keeps
-- no state, so there is nothing to set up; the table is accepted and ignored.
function init(params)
end
