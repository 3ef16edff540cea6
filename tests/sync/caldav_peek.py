#!/usr/bin/env python3
"""An independent CalDAV client for the sync tests, on the standard library only.

  caldav_peek.py list CALENDAR_URL          every resource as JSON: [{"href", "etag", "data"}]
  caldav_peek.py touch RESOURCE_URL         edits the resource's summary there, as a phone would
  caldav_peek.py delete URL                 deletes a resource or the whole calendar
  caldav_peek.py mkcalendar URL NAME        makes a calendar for events and to-dos

The user and password come from DAV_USER and DAV_PASSWORD when set.
"""
import base64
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


def main():
    command, url = sys.argv[1], sys.argv[2]
    if command == "list":
        print(json.dumps(listed(url)))
    elif command == "touch":
        status, _, data = request("GET", url)
        edited = data.replace(b"SUMMARY:", b"SUMMARY:(phone) ", 1)
        status, _, _ = request("PUT", url, edited, {"Content-Type": "text/calendar"})
        print(status)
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
