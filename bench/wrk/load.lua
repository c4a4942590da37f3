-- The game's content request: a form POST to /api/zib/load.
wrk.method = "POST"
wrk.body = "app=Velmo&version=2.5.1&language=English&platform=Android&user=1234567801234567801"
wrk.headers["Content-Type"] = "application/x-www-form-urlencoded"
