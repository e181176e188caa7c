"""The thirty vehicles, from a scooter to the golden flagship. Each is drawn to fill its frame from nose to
tail; the designs themselves grow broader and heavier with the level, so a merged vehicle always stands
bigger than the two it was made from."""

import palette as pal
from svg import Svg
from vehicle_parts import Draft
from vehicles_armoured import (
    apc, apc_gun, armoured_car, armoured_truck, battle_tank, fortress, golden_flagship, gun_truck, heavy_tank, jeep,
    light_tank, mega_convoy, rocket_truck, twin_tank, twin_turret_tank,
)
from vehicles_road import (
    box_truck, box_van, bubble_car, delivery_moped, delivery_van, flatbed, hatchback, minivan, pickup, ranch_pickup,
    scooter, semi, small_truck, sports_car, tanker,
)

SIZE = 128

DESIGNS = [
    scooter, delivery_moped, bubble_car, hatchback, sports_car,
    minivan, pickup, delivery_van, ranch_pickup, box_van,
    small_truck, flatbed, tanker, box_truck, semi,
    jeep, armoured_car, apc, apc_gun, armoured_truck,
    light_tank, battle_tank, gun_truck, twin_tank, heavy_tank,
    rocket_truck, twin_turret_tank, fortress, mega_convoy, golden_flagship,
]


def vehicle(level):
    svg = Svg(SIZE, SIZE)
    DESIGNS[level - 1](Draft(svg, pal.tier_of(level)))
    return svg


def pictures():
    return {f"vehicle_{level:02d}": vehicle(level) for level in range(1, len(DESIGNS) + 1)}
