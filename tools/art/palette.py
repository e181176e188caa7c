"""The colours every picture is painted from, taken from the icon, the road and the parking cells."""

TEAL = "#1f9e89"
SUN = "#f6c945"
ORANGE = "#f08a3c"
GLASS = "#cfeef0"
INK = "#263238"
SNOW = "#e8edf2"
WHITE = "#f2f2f2"
SLATE = "#2f3a46"
SLATE_LIGHT = "#3c4a59"
ROAD = "#4a5563"
GRASS = "#6fbf5b"
GRASS_DARK = "#5aa84a"
RED = "#e0493e"
BLUE = "#3b7dd8"
SKY = "#5cc8f0"
OLIVE = "#7d8f3a"
SAND = "#d8c27a"
PURPLE = "#7d4fc9"
PINK = "#e85d9c"
GREEN = "#43b04a"
CASH = "#3fae5a"
GOLD = "#f4b630"
LIGHT_FRONT = "#fff6c8"
LIGHT_REAR = "#ff5a4f"

SHADOW_OPACITY = 0.22


class Tier:
    """The colour family of five vehicle levels: the body, a trim colour and the badge colour."""

    def __init__(self, body, trim, badge):
        self.body = body
        self.trim = trim
        self.badge = badge


# Levels 1-5, 6-10, ... 26-30: a player tells the tier of a vehicle at a glance by its colour.
TIERS = [
    Tier(SUN, ORANGE, "#e8a91c"),
    Tier(TEAL, SUN, "#178a77"),
    Tier(BLUE, SNOW, "#2d65b8"),
    Tier(OLIVE, SAND, "#64762c"),
    Tier(RED, INK, "#c23a30"),
    Tier(PURPLE, GOLD, "#6a3fb5"),
]


def tier_of(level):
    return TIERS[min((level - 1) // 5, len(TIERS) - 1)]
