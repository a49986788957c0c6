-- A small script served for download tests: defines init, which other
-- scripts reach through callOtherLuaInit.
function init(params)
  return params
end
