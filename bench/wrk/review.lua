-- The game's review request, over the challenge ids given after "--" and
-- mostly "great". With the first argument "quota=N" a thread stops after N
-- answers (bench/run fills the reviews table so). With VELMO_REVIEW_DELAY_MS
-- set, each connection waits that long before each request (a paced client).
local ids = {}
local quota = nil
local sent = 0
local answered = 0

local pace = tonumber(os.getenv("VELMO_REVIEW_DELAY_MS") or "")
if pace then
  function delay() return pace end
end

function init(args)
  for _, a in ipairs(args) do
    local q = a:match("^quota=(%d+)$")
    if q then quota = tonumber(q) else ids[#ids + 1] = a end
  end
  if #ids == 0 then ids[1] = "10101" end
end

wrk.headers["Accept"] = "application/json"
wrk.headers["X-HTTP-Method-Override"] = "POST"

function request()
  sent = sent + 1
  local id = ids[(sent % #ids) + 1]
  local verdict = (sent % 4 == 0) and "bad" or "great"
  return wrk.format("GET", "/api/zib/review/" .. id .. "/Velmo/" .. verdict)
end

function response(status, headers, body)
  if quota then
    answered = answered + 1
    if answered >= quota then wrk.thread:stop() end
  end
end
