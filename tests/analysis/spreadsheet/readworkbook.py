#!/usr/bin/env python3
"""Prints a workbook as JSON for the spreadsheet tests.

    readworkbook.py <file.xlsx>

{"sheets": [names in order], "active": name, "selected": [sheets with a
selected tab], "fullCalcOnLoad": bool,
 "cells": {sheet: {"A1": {"value", "kind", "bold", "color", "format"}}},
 "cached": {sheet: {"A1": cached result of the formula or null}}}

kind is "text", "number", "date" (value "yyyy-mm-dd"), "formula" (value the
formula) or "empty" (a formatted cell without a value).
"""
import datetime
import json
import sys

import openpyxl


def describe(cell):
    value = cell.value
    if cell.data_type == "f":
        kind = "formula"
    elif isinstance(value, datetime.datetime):
        kind = "date"
        value = value.date().isoformat() if value.time() == datetime.time(0) else value.isoformat()
    elif isinstance(value, bool):
        kind = "number"
        value = int(value)
    elif isinstance(value, (int, float)):
        kind = "number"
    elif isinstance(value, str):
        kind = "text"
    else:
        kind = "empty"
    color = cell.font.color
    return {
        "value": value,
        "kind": kind,
        "bold": bool(cell.font.b),
        "color": color.rgb if color is not None and color.type == "rgb" else None,
        "format": cell.number_format,
    }


def main(path):
    book = openpyxl.load_workbook(path)
    values = openpyxl.load_workbook(path, data_only=True)
    result = {
        "sheets": book.sheetnames,
        "active": book.active.title,
        "selected": [ws.title for ws in book.worksheets if ws.sheet_view.tabSelected],
        "fullCalcOnLoad": bool(book.calculation.fullCalcOnLoad),
        "cells": {},
        "cached": {},
    }
    for ws in book.worksheets:
        cells = {}
        cached = {}
        for row in ws.iter_rows():
            for cell in row:
                if cell.value is None and not cell.has_style:
                    continue
                cells[cell.coordinate] = describe(cell)
                if cell.data_type == "f":
                    v = values[ws.title][cell.coordinate].value
                    cached[cell.coordinate] = v if v is None or isinstance(v, (int, float, str)) else str(v)
        result["cells"][ws.title] = cells
        result["cached"][ws.title] = cached
    json.dump(result, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
