#!/usr/bin/env python3
"""An independent CalDAV client for the sync tests, on the standard library only.

  caldav_peek.py list CALENDAR_URL          every resource as JSON: [{"href", "etag", "data"}]
  caldav_peek.py touch RESOURCE_URL         edits the resource's summary there, as a phone would
  caldav_peek.py move RESOURCE_URL MINUTES  drags the event: its start and end later by MINUTES
  caldav_peek.py set RESOURCE_URL NAME VALUE  sets a property of the event or to-do (added when missing)
  caldav_peek.py put RESOURCE_URL FILE      writes the file's bytes as the resource
  caldav_peek.py delete URL                 deletes a resource or the whole calendar
  caldav_peek.py mkcalendar URL NAME        makes a calendar for events and to-dos

The user and password come from DAV_USER and DAV_PASSWORD when set.
"""
import base64
import datetime
import re
import http.client
import json
import os
import sys
import urllib.parse
import xml.etree.ElementTree as ET

DAV = "{DAV:}"


def request(method, url, body=None, headers=None):
    parts = urllib.parse.urlsplit(url)
    connection = http.client.HTTPConnection(parts.hostname, parts.port, timeout=30)
    headers = dict(headers or {})
    if os.environ.get("DAV_USER"):
        token = f"{os.environ['DAV_USER']}:{os.environ.get('DAV_PASSWORD', '')}".encode()
        headers["Authorization"] = "Basic " + base64.b64encode(token).decode()
    connection.request(method, parts.path or "/", body=body, headers=headers)
    response = connection.getresponse()
    data = response.read()
    connection.close()
    return response.status, response.getheader("ETag"), data


def listed(url):
    body = '<?xml version="1.0"?><d:propfind xmlns:d="DAV:"><d:prop><d:getetag/></d:prop></d:propfind>'
    status, _, data = request("PROPFIND", url, body, {"Depth": "1", "Content-Type": "application/xml"})
    if status != 207:
        sys.exit(f"PROPFIND {url}: {status}")
    resources = []
    base = urllib.parse.urlsplit(url).path
    for response in ET.fromstring(data).iter(DAV + "response"):
        href = response.findtext(DAV + "href")
        if href.rstrip("/") == base.rstrip("/"):
            continue
        full = urllib.parse.urljoin(url, href)
        status, etag, text = request("GET", full)
        resources.append({"href": full, "etag": etag, "data": text.decode()})
    return resources


def moved(data, minutes):
    def shift(match):
        value = match.group(3)
        utc = value.endswith("Z")
        when = datetime.datetime.strptime(value.rstrip("Z"), "%Y%m%dT%H%M%S")
        when += datetime.timedelta(minutes=minutes)
        return match.group(1) + match.group(2) + when.strftime("%Y%m%dT%H%M%S") + ("Z" if utc else "")
    return re.sub(r"^(DTSTART|DTEND)([^:\r\n]*:)(\d{8}T\d{6}Z?)", shift, data, flags=re.M)


def with_property(data, name, value):
    line = f"{name}:{value}"
    pattern = re.compile(rf"^{name}[;:][^\r\n]*", re.M)
    # Only within the first event or to-do, never in its alarm or the calendar's head.
    start = re.search(r"^BEGIN:(VEVENT|VTODO)\r?\n", data, re.M).end()
    end = re.search(r"^(BEGIN:VALARM|END:VEVENT|END:VTODO)", data[start:], re.M).start() + start
    body = data[start:end]
    body = pattern.sub(line, body, count=1) if pattern.search(body) else line + "\r\n" + body
    return data[:start] + body + data[end:]


def put(url, data):
    status, _, _ = request("PUT", url, data.encode(), {"Content-Type": "text/calendar"})
    print(status)


def main():
    command, url = sys.argv[1], sys.argv[2]
    if command == "list":
        print(json.dumps(listed(url)))
    elif command == "touch":
        status, _, data = request("GET", url)
        edited = data.replace(b"SUMMARY:", b"SUMMARY:(phone) ", 1)
        status, _, _ = request("PUT", url, edited, {"Content-Type": "text/calendar"})
        print(status)
    elif command == "move":
        put(url, moved(request("GET", url)[2].decode(), int(sys.argv[3])))
    elif command == "set":
        put(url, with_property(request("GET", url)[2].decode(), sys.argv[3], sys.argv[4]))
    elif command == "put":
        with open(sys.argv[3], encoding="utf-8", errors="replace") as source:
            put(url, source.read())
    elif command == "mkcalendar":
        body = ('<?xml version="1.0"?><c:mkcalendar xmlns:d="DAV:" xmlns:c="urn:ietf:params:xml:ns:caldav">'
                f'<d:set><d:prop><d:displayname>{sys.argv[3]}</d:displayname>'
                '<c:supported-calendar-component-set><c:comp name="VEVENT"/><c:comp name="VTODO"/>'
                '</c:supported-calendar-component-set></d:prop></d:set></c:mkcalendar>')
        status, _, _ = request("MKCALENDAR", url, body, {"Content-Type": "application/xml"})
        print(status)
    elif command == "delete":
        status, _, _ = request("DELETE", url)
        print(status)


if __name__ == "__main__":
    main()
