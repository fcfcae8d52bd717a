#!/usr/bin/env python3
"""Splits protoc's C++ header of one schema file into a header per top-level message.

    SplitMessages.py <protoc's output dir> <include dir> <stem> [<stem of an imported file>...]

protoc writes one header per schema file (<stem>.pb.h), so a unit that names one message parses all of them.
This writes, under <include dir>/protocol/:
  - <stem>/enums.pb.h: the file's forward declarations, arena hooks, enumerations and their traits (small);
  - <stem>/<Message>.pb.h: one top-level message with its nested types and inline accessors, after the headers
    of the messages its fields hold (the generated code needs those complete);
  - <stem>.pb.h: every header of the file (and, for an importing file, the imported files' umbrellas), so a
    unit that includes it sees what protoc's header showed;
  - <stem>.pb.cc: protoc's source as it is (it includes the umbrella).
The classes, their code and the descriptors are protoc's, byte for byte: only where they are read from moves.
"""
import os
import re
import sys

RULE = "// ===================================================================\n"
SEPARATOR = "// -------------------------------------------------------------------\n"
PRAGMA_POP = "#ifdef __GNUC__\n  #pragma GCC diagnostic pop\n#endif  // __GNUC__\n"
NAMESPACE_END = "// @@protoc_insertion_point(namespace_scope)\n"
OPEN = "#include <google/protobuf/port_def.inc>\n"
CLOSE = "#include <google/protobuf/port_undef.inc>\n"
INLINE_PRAGMAS = ('#ifdef __GNUC__\n  #pragma GCC diagnostic push\n  #pragma GCC diagnostic ignored "-Wstrict-aliasing"\n'
                  "#endif  // __GNUC__\n")


def fail(message):
    sys.exit(f"SplitMessages.py: {message}")


def expect(text, part, start=0):
    at = text.find(part, start)
    if at < 0:
        fail(f"protoc's header has no {part.strip()!r} (a protoc whose layout this script does not know)")
    return at


class Header:
    """protoc's header, cut into its prologue, class definitions, inline code and epilogue."""

    def __init__(self, path, stem):
        text = open(path, encoding="utf-8").read()
        classes_at = expect(text, RULE)
        classes_end = expect(text, RULE, classes_at + len(RULE))
        inline_at = expect(text, INLINE_PRAGMAS, classes_end)
        inline_end = expect(text, PRAGMA_POP, inline_at)
        epilogue_at = expect(text, NAMESPACE_END, inline_end)
        self.prologue = text[:classes_at]
        self.epilogue = text[epilogue_at:]
        definitions = text[classes_at + len(RULE):classes_end].split(SEPARATOR)
        inlines = text[inline_at + len(INLINE_PRAGMAS):inline_end].split(SEPARATOR)
        if len(definitions) != len(inlines):
            fail(f"{stem}.pb.h has {len(definitions)} classes but {len(inlines)} inline sections")
        self.classes = []  # (C++ name, definition, inline code), in protoc's order
        for definition, inline in zip(definitions, inlines):
            name = re.search(r"^class (\w+)", definition, re.M)
            if name is None:
                fail(f"a class section of {stem}.pb.h names no class")
            section = re.search(r"^// (\w+)\n", inline, re.M)
            if section is not None and section.group(1) != name.group(1):
                fail(f"{stem}.pb.h: the inline code of {section.group(1)} stands where {name.group(1)}'s belongs")
            self.classes.append((name.group(1), definition, inline))


def top_level_messages(schema):
    return re.findall(r"^message (\w+)", open(schema, encoding="utf-8").read(), re.M)


def owner(name, tops):
    """The top-level message a generated class belongs to (Parent_Child and map entries go with Parent)."""
    candidates = [top for top in tops if name == top or name.startswith(top + "_")]
    if not candidates:
        fail(f"the class {name} belongs to no top-level message of the schema")
    return max(candidates, key=len)


def guard(stem, part):
    return f"VANDREL_GENERATED_{stem}_{part}_pb_h".upper()


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
        return  # an unchanged file keeps its time, so the units that include it are not rebuilt
    with open(path, "w", encoding="utf-8") as out:
        out.write(text)


def wrapped(stem, part, includes, body):
    lines = [f"// Generated from {stem}.proto by protoc and protocol/generated/SplitMessages.py. DO NOT EDIT!\n",
             f"#ifndef {guard(stem, part)}\n", f"#define {guard(stem, part)}\n\n"]
    lines += [f'#include "protocol/{include}"\n' for include in includes]
    lines += ["\n", OPEN, "\n", body, "\n", CLOSE, f"#endif  // {guard(stem, part)}\n"]
    return "".join(lines)


def split(protoc_dir, include_dir, stem, imported):
    header = Header(os.path.join(protoc_dir, f"{stem}.pb.h"), stem)
    schema_dir = os.path.dirname(os.path.abspath(__file__)) + "/.."
    tops = {name: stem for name in top_level_messages(os.path.join(schema_dir, f"{stem}.proto"))}
    for other in imported:
        tops.update({name: other for name in top_level_messages(os.path.join(schema_dir, f"{other}.proto"))})
    own = [name for name, file in tops.items() if file == stem]
    out = os.path.join(include_dir, "protocol")

    # The enumerations' header: protoc's prologue (forward declarations, arena hooks, enumerations) and epilogue
    # (the enumerations' traits). An importing file's prologue includes the imported files' enumerations only.
    prologue = header.prologue
    for other in imported:
        prologue = prologue.replace(f'#include "{other}.pb.h"\n', f'#include "protocol/{other}/enums.pb.h"\n')
    write(os.path.join(out, stem, "enums.pb.h"),
          f"// Generated from {stem}.proto by protoc and protocol/generated/SplitMessages.py. DO NOT EDIT!\n"
          + (prologue + header.epilogue).replace(f"GOOGLE_PROTOBUF_INCLUDED_{stem}_2eproto", guard(stem, "enums")))
    namespace_open = "namespace Tovak {\nnamespace Api {\n\n"
    namespace_close = "}  // namespace Api\n}  // namespace Tovak\n"
    if namespace_open not in header.prologue:
        fail(f"{stem}.pb.h's classes are not in namespace Tovak::Api")

    parts = {top: [] for top in own}
    for name, definition, inline in header.classes:
        parts[owner(name, own)].append((definition, inline))
    for top in own:
        used = set()
        for definition, inline in parts[top]:
            for name in re.findall(r"::Tovak::Api::(\w+)", definition + inline):
                if name in tops or any(name.startswith(t + "_") for t in tops):
                    used.add(owner(name, list(tops)))
        used.discard(top)
        includes = [f"{stem}/enums.pb.h"] + [f"{tops[name]}/{name}.pb.h" for name in sorted(used)]
        body = (namespace_open + "".join(d + SEPARATOR for d, _ in parts[top]) + INLINE_PRAGMAS
                + "".join(i + SEPARATOR for _, i in parts[top]) + PRAGMA_POP + "\n" + namespace_close)
        write(os.path.join(out, stem, f"{top}.pb.h"), wrapped(stem, top, includes, body))

    umbrella = [f"{other}.pb.h" for other in imported] + [f"{stem}/enums.pb.h"] + [f"{stem}/{top}.pb.h" for top in own]
    write(os.path.join(out, f"{stem}.pb.h"),
          f"// Generated from {stem}.proto: every message of the file (protocol/{stem}/<Message>.pb.h holds one).\n"
          f"#ifndef GOOGLE_PROTOBUF_INCLUDED_{stem}_2eproto\n#define GOOGLE_PROTOBUF_INCLUDED_{stem}_2eproto\n\n"
          + "".join(f'#include "protocol/{include}"\n' for include in umbrella)
          + f"\n#endif  // GOOGLE_PROTOBUF_INCLUDED_{stem}_2eproto\n")
    write(os.path.join(out, f"{stem}.pb.cc"), open(os.path.join(protoc_dir, f"{stem}.pb.cc"), encoding="utf-8").read())


if __name__ == "__main__":
    if len(sys.argv) < 4:
        fail("usage: SplitMessages.py <protoc's output dir> <include dir> <stem> [<imported stem>...]")
    split(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
