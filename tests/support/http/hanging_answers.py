"""The answers of the test servers that never end on their own: a stall and a
drip. Each ends once the client has left or `done()` answers true, so no
server thread outlives the request it hangs."""
import time

DRIP_INTERVAL_SECONDS = 0.05


def stall(handler, done):
    """Sends nothing and keeps the connection open."""
    handler.connection.settimeout(0.2)
    while not done():
        try:
            if handler.connection.recv(1) == b"":
                break  # the client has closed the connection
        except OSError as error:
            if "timed out" not in str(error):
                break
    handler.close_connection = True


def drip(handler, done, status, content_type, length, first=b""):
    """Sends the headers of an answer `length` bytes long and `first`, then
    one space every 50 ms."""
    handler.send_response(status)
    handler.send_header("Content-Type", content_type)
    handler.send_header("Content-Length", str(length))
    handler.end_headers()
    try:
        handler.wfile.write(first)
        while not done():
            handler.wfile.write(b" ")
            handler.wfile.flush()
            time.sleep(DRIP_INTERVAL_SECONDS)
    except OSError:
        pass  # the client has left
    handler.close_connection = True
