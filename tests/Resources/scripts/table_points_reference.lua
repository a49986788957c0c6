--[[
Test oracle: the points the table shows for the best grouping of a hand,
found by trying every grouping. Each group is rated by the shipped rules
script's own functions (validate_meld / variation_validate_meld and
count_points, loaded in the same state), and the hand is counted as the
table counts it:
  13-card: lives (a pure sequence, and a second sequence of 4 cards or of any
           length when the first has 4); with both, the points of the
           "invalid" groups; without, 80; capped at 80.
  21-card: D zivezis, T tunnelas, P pure: 0 with D >= 8, T >= 3 or 8 wild
           cards in one group; D < 6: 120 when P + T < 3, else the zivezi and
           invalid groups (upper and lower wild cards taken out); D >= 6:
           every group but the zivezis and joker groups, or with D = 6 and
           P + T = 3 the zivezis alone, whichever is less; capped at 120.
ref_rate(wild, codes) takes the wild code (-1 none) and a list of codes.
21-card hands are tried with groups of up to 5 cards: a longer sequence
splits into pieces of 3 to 5 that are each a meld of the same worth there.
Slow on purpose (every subset of a 13-card hand is rated): tests only.
]]
local bit = require("bit")
local floor, min = math.floor, math.min

local function rank_of(c) return (c - 1) % 13 + 1 end

-- Every group of up to `maxsize` cards, by its lowest card's index:
-- { mask, word, size, points }; single cards always, others unless invalid.
-- A group whose natural cards (not is_wild) differ in both suit and value
-- is no meld, nor is any group that holds it: those are not tried.
local function all_groups(codes, maxsize, rate_group, is_wild)
  local n, groups = #codes, {}
  for i = 1, n do groups[i] = {} end
  local function mixed(idx)
    local suits, ranks, s1, r1 = 0, 0, nil, nil
    for _, i in ipairs(idx) do
      local c = codes[i]
      if not is_wild(c) then
        local s, r = floor((c - 1) / 13), rank_of(c)
        if s1 == nil then s1, r1 = s, r end
        if s ~= s1 then suits = 1 end
        if r ~= r1 then ranks = 1 end
      end
    end
    return suits + ranks == 2
  end
  local function grow(start, idx, mask)
    if #idx > 1 and mixed(idx) then return end
    local word, points = rate_group(idx)
    if #idx == 1 or word ~= "invalid" then
      local g = groups[idx[1]]
      g[#g + 1] = { mask, word, #idx, points }
    end
    if #idx >= maxsize then return end
    for j = start, n do
      idx[#idx + 1] = j
      grow(j + 1, idx, bit.bor(mask, bit.lshift(1, j - 1)))
      idx[#idx] = nil
    end
  end
  for i = 1, n do grow(i + 1, { i }, bit.lshift(1, i - 1)) end
  return groups
end

-- Least total cost over groupings: cost(g) per group, step(flags, g) the
-- flags after g (nil: g not allowed), done(flags) whether the end counts.
local function least(groups, n, cost, step, done)
  local full, memo = bit.lshift(1, n) - 1, {}
  local function go(mask, flags)
    if mask == full then return done(flags) and 0 or 1e9 end
    local key = mask * 64 + flags
    if memo[key] then return memo[key] end
    local i = 1
    while bit.band(mask, bit.lshift(1, i - 1)) ~= 0 do i = i + 1 end
    local best = 1e9
    for _, g in ipairs(groups[i]) do
      if bit.band(mask, g[1]) == 0 then
        local next_flags = step(flags, g)
        if next_flags then best = min(best, cost(g) + go(bit.bor(mask, g[1]), next_flags)) end
      end
    end
    memo[key] = best
    return best
  end
  return go(0, 0)
end

local function thirteen(groups, n)
  local v = least(groups, n,
    function(g) return g[2] == "invalid" and g[4] or 0 end,
    function(f, g)
      local p, s, l = f % 2, floor(f / 2) % 3, floor(f / 6)
      if g[2] == "pure" or g[2] == "impure" then
        if g[2] == "pure" then p = 1 end
        s = min(s + 1, 2)
        if g[3] >= 4 then l = 1 end
      end
      return p + 2 * s + 6 * l
    end,
    function(f) return f == 1 + 2 * 2 + 6 end)
  return min(v, 80)
end

local function twenty_one(groups, n, wilds)
  if wilds >= 8 then return 0 end
  local zero = least(groups, n, function() return 0 end,
    function(f, g)
      local d, t = f % 9, floor(f / 9)
      if g[2] == "zivezi" then d = min(d + 1, 8) end
      if g[2] == "tunnela" then t = min(t + 1, 3) end
      return d + 9 * t
    end,
    function(f) return f % 9 == 8 or floor(f / 9) == 3 end)
  if zero == 0 then return 0 end
  local few = least(groups, n,
    function(g) return (g[2] == "zivezi" or g[2] == "invalid") and g[4] or 0 end,
    function(f, g)
      if g[2] == "zivezi" then return nil end   -- cost as invalid groups anyway
      if g[2] == "pure" or g[2] == "tunnela" then return min(f + 1, 3) end
      return f
    end,
    function(f) return f == 3 end)
  local outside = least(groups, n,
    function(g) return (g[2] == "zivezi" or g[2] == "joker") and 0 or g[4] end,
    function(f, g) return g[2] == "zivezi" and min(f + 1, 6) or f end,
    function(f) return f == 6 end)
  local six = least(groups, n,
    function(g) return g[2] == "zivezi" and g[4] or 0 end,
    function(f, g)
      local d, pt = f % 8, floor(f / 8)
      if g[2] == "zivezi" then d = d + 1 end
      if g[2] == "pure" or g[2] == "tunnela" then pt = pt + 1 end
      if d > 6 or pt > 3 then return nil end
      return d + 8 * pt
    end,
    function(f) return f == 6 + 8 * 3 end)
  return min(120, few, outside, six)
end

function ref_rate(wild, codes)
  local n = #codes
  if n == 0 then return 0 end
  local variant = n > 14
  local w = (wild >= 1 and wild <= 52) and wild or nil
  local ws, up, low = w and tostring(w) or "0", "-1", "-1"
  if variant and w then
    local r, base = rank_of(w), w - rank_of(w)
    up, low = tostring(base + r % 13 + 1), tostring(base + (r + 11) % 13 + 1)
  end
  local function rate_group(idx)
    local list, kept = {}, {}
    for _, i in ipairs(idx) do
      local c = tostring(codes[i])
      list[#list + 1] = c
      if not (variant and (c == up or c == low)) then kept[#kept + 1] = c end
    end
    local word = variant and variation_validate_meld(ws, up, low, { cards = list })
                 or validate_meld(ws, { cards = list })
    return word, tonumber(count_points({ cards = kept }, ws)) or 0
  end
  local function is_wild(c)
    local t = tostring(c)
    return c == 0 or (w ~= nil and rank_of(c) == rank_of(w)) or t == up or t == low
  end
  local groups = all_groups(codes, variant and 5 or n, rate_group, is_wild)
  if not variant then return thirteen(groups, n) end
  local wilds = 0
  for _, c in ipairs(codes) do
    if is_wild(c) then wilds = wilds + 1 end
  end
  return twenty_one(groups, n, wilds)
end
