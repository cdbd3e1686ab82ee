#!/usr/bin/env python3
"""Writes the pseudo-language: every text of a translation file, each line
padded by 40 % and the whole in brackets, so that a window shows where a
longer language would be cut.  pseudo.py <any rankery_*.ts> <out.ts>"""
import math
import sys
import xml.etree.ElementTree as ET

PAD = "\u00f1"  # about as wide as an average lower-case letter


def padded(text):
    lines = text.split("\n")
    lines = [line + PAD * math.ceil(len(line) * 0.4) if line else line for line in lines]
    return "[" + "\n".join(lines) + "]"


def main():
    tree = ET.parse(sys.argv[1])
    root = tree.getroot()
    root.set("language", "xx")
    for message in root.iter("message"):
        source = message.find("source").text or ""
        translation = message.find("translation")
        for form in list(translation):
            translation.remove(form)
        translation.attrib.pop("type", None)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = padded(source)
        else:
            translation.text = padded(source)
    tree.write(sys.argv[2], encoding="utf-8", xml_declaration=True)


main()
