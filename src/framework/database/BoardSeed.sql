-- Board database: the contents of a new pedalboard. Six effect slots (0 to 5),
-- two auxiliary slots (6 and 7), three boards, factory presets, sensors and
-- settings. Rows are listed so that they can be checked line by line.

-- Preset data: six words -1, then the parameter words, 4 bytes each, most
-- significant byte first.

INSERT INTO artist (pk_artistId, artistName) VALUES
    ('factory', 'Factory');

--  id  name                 short      type          default  singleton  switch  edit  list  inList  tap
INSERT INTO scFx (pk_scFxId, scFxName, shortName, typeName, fk_defaultSc, singleton, fk_switchBehaviourId, showEditParameters, showScList, showInScFxList, hasTapTempo) VALUES
    (1,  'Empty Slot',         'Empty',   'Empty',      '2',     'FALSE',   2,      0,    0,    1,      0),
    (2,  'Analog Delay',       'Delay',   'Delay',      '10',    'FALSE',   4,      1,    1,    1,      1),
    (3,  'Spring Reverb',      'Reverb',  'Reverb',     '20',    'FALSE',   2,      1,    1,    1,      0),
    (4,  'Expression Volume',  'Volume',  'Auxiliary',  '50',    'TRUE',    2,      0,    0,    0,      0),
    (5,  'Overdrive',          'Drive',   'Drive',      '30',    'FALSE',   1,      1,    1,    1,      0),
    (6,  'Tremolo',            'Tremolo', 'Modulation', '40',    'FALSE',   13,     1,    1,    1,      1),
    (7,  'Noise Gate',         'Gate',    'Dynamics',   '51',    'TRUE',    2,      1,    0,    0,      0);

--  id    effect  artist     name                 data                                                                                   list  builtIn  created       updated
INSERT INTO sonocraft (pk_scId, fk_scFxId, fk_artistId, scName, scData, showInList, builtIn, created, updated) VALUES
    ('2',  1,      'factory', 'Empty',             X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF',                                   1,    1, '2020-01-01', '2020-01-01'),
    ('10', 2,      'factory', 'Tape Echo',         X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000190000000280000003C',           1,    1, '2020-01-01', '2020-01-01'),
    ('11', 2,      'factory', 'Slapback',          X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000000780000001400000032',           1,    1, '2020-01-01', '2020-01-01'),
    ('20', 3,      'factory', 'Small Tank',        X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF0000004600000032',                   1,    1, '2020-01-01', '2020-01-01'),
    ('30', 5,      'factory', 'Edge of Breakup',   X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000000300000005000000040',           1,    1, '2020-01-01', '2020-01-01'),
    ('40', 6,      'factory', 'Slow Pulse',        X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000000200000004B',                   1,    1, '2020-01-01', '2020-01-01'),
    ('50', 4,      'factory', 'Volume',            X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00000064',                           0,    1, '2020-01-01', '2020-01-01'),
    ('51', 7,      'factory', 'Gate',              X'FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF000000100000000A',                   0,    1, '2020-01-01', '2020-01-01');

--  slot  chainOrder
INSERT INTO slot (slot, chainOrder) VALUES
    (0,   0),
    (1,   1),
    (2,   2),
    (3,   3),
    (4,   4),
    (5,   5);

--  slotId  afterSlot  priority  followScFx  followType  preset
INSERT INTO auxFx (slotId, defaultAfterSlotInChain, defaultpriority, defaultFollowScFx, defaultFollowType, fk_scId) VALUES
    (6,     -1,        0,        -1,         0,          '51'),
    (7,     5,         1,        -1,         0,          '50');

--  id  type  name
INSERT INTO sensor (pk_sensorId, pk_sensorType, name) VALUES
    (0,  1,   'knob 1'),
    (1,  1,   'knob 2'),
    (2,  1,   'knob 3'),
    (3,  1,   'expression pedal'),
    (0,  2,   'slot switch'),
    (0,  4,   'slot control 1'),
    (1,  4,   'slot control 2'),
    (0,  5,   'global control'),
    (0,  6,   'board slot flag');

--  effect  sensor  type  label
INSERT INTO scFxSensorLabel (fk_scFxId, fk_sensorId, fk_sensorType, label) VALUES
    (2,     0,      1,    'Time'),
    (2,     1,      1,    'Repeats'),
    (2,     2,      1,    'Mix'),
    (3,     0,      1,    'Decay'),
    (3,     1,      1,    'Tone'),
    (3,     2,      1,    'Mix'),
    (5,     0,      1,    'Drive'),
    (5,     1,      1,    'Tone'),
    (5,     2,      1,    'Level'),
    (6,     0,      1,    'Rate'),
    (6,     1,      1,    'Depth'),
    (6,     2,      1,    'Shape');

--  id  name       number  lastSlot  tapTempo
INSERT INTO board (pk_boardId, boardName, boardNumber, lastSlotEdited, tapTempo) VALUES
    (1, 'Board 1', 1,      0,        120),
    (2, 'Board 2', 2,      0,        120),
    (3, 'Board 3', 3,      0,        120);

--  board  preset  slot  chain  squeeze  switch  tapTempo  tempo  sync
INSERT INTO scFxState (fk_boardId, fk_scId, slot, chainPosition, squeezeDisabled, fk_switchBehaviour, tapTempo, tempo, tempoSync) VALUES
    (1,    '30',   0,    0,     0,       1,      0,        120,   0),
    (1,    '10',   1,    1,     0,       4,      0,        120,   0),
    (1,    '20',   2,    2,     0,       2,      0,        120,   0),
    (1,    '40',   3,    3,     0,       13,     0,        120,   0),
    (1,    '2',    4,    4,     0,       2,      0,        120,   0),
    (1,    '2',    5,    5,     0,       2,      0,        120,   0),
    (2,    '30',   0,    0,     0,       1,      0,        120,   0),
    (2,    '11',   1,    1,     0,       4,      0,        120,   0),
    (2,    '2',    2,    2,     0,       2,      0,        120,   0),
    (2,    '2',    3,    3,     0,       2,      0,        120,   0),
    (2,    '2',    4,    4,     0,       2,      0,        120,   0),
    (2,    '2',    5,    5,     0,       2,      0,        120,   0),
    (3,    '2',    0,    0,     0,       2,      0,        120,   0),
    (3,    '2',    1,    1,     0,       2,      0,        120,   0),
    (3,    '2',    2,    2,     0,       2,      0,        120,   0),
    (3,    '2',    3,    3,     0,       2,      0,        120,   0),
    (3,    '2',    4,    4,     0,       2,      0,        120,   0),
    (3,    '2',    5,    5,     0,       2,      0,        120,   0);

-- Every slot of every board: knobs 0 to 2 (type 1) at 512, the slot switch
-- (type 2) off; the same rows a created board gets.
INSERT INTO sensorState (fk_sensorId, sensorValue, fk_boardId, fk_slot, fk_sensorType)
    SELECT knob.id, 512, b.pk_boardId, s.slot, 1
    FROM board AS b, slot AS s, (SELECT 0 AS id UNION ALL SELECT 1 UNION ALL SELECT 2) AS knob;
INSERT INTO sensorState (fk_sensorId, sensorValue, fk_boardId, fk_slot, fk_sensorType)
    SELECT 0, 0, b.pk_boardId, s.slot, 2
    FROM board AS b, slot AS s;

-- The global value of sensor type 5, kept under board 1, slot 0.
--  sensor  value  board  slot  type
INSERT INTO sensorState (fk_sensorId, sensorValue, fk_boardId, fk_slot, fk_sensorType) VALUES
    (0,     0,     1,     0,    5);

-- Auxiliary slots take their defaults; the expression pedal (global sensor 3)
-- drives the volume of every auxiliary slot that holds preset 50.
INSERT INTO auxFxState (fk_boardId, auxSlotId, afterSlotInChain, priority, followScFx, followType)
    SELECT b.pk_boardId, a.slotId, a.defaultAfterSlotInChain, a.defaultpriority, a.defaultFollowScFx, a.defaultFollowType
    FROM board AS b, auxFx AS a;
INSERT INTO globalSensorMap (fk_boardId, fk_slotId, fk_globalSensorId, fk_globalSensorTypeId, fk_sensorId, fk_sensorType)
    SELECT b.pk_boardId, a.slotId, 3, 1, 0, 1
    FROM board AS b, auxFx AS a
    WHERE a.fk_scId = '50';

--  id  board  bypass  monoStereo  expr  extLoop  tapTempo
INSERT INTO systemState (pk_systemStateId, fk_boardId, bypassMode, monoStereoMode, exprPedalInserted, extLoopInserted, tapTempo) VALUES
    (1,  1,     0,      0,          0,    0,       120);

------------------------------------------------------------------------------
-- Settings
------------------------------------------------------------------------------

--  id  name               readOnly
INSERT INTO settingsGroup (pk_groupId, name, readOnly) VALUES
    (1, 'General',         0),
    (2, 'MIDI',            0),
    (3, 'ProductInfo',     1),
    (4, 'ProductSettings', 0);

--  id  unit
INSERT INTO settingsUnit (pk_settingsUnitId, unit) VALUES
    (1, ''),
    (2, 'BPM'),
    (3, '%');

--  id  valueType
INSERT INTO settingsValueType (pk_settingsValueTypeId, valueType) VALUES
    (1, 'int'),
    (2, 'enum'),
    (3, 'text');

-- "tempo" chooses the tap-tempo source: 1 = per board, 2 = one for the system.
--  key                value     readOnly  min   max    short                   long                                                  group  unit  type
INSERT INTO settings (pk_settingsId, value, readOnly, rangeMin, rangeMax, descriptionShort, descriptionLong, fk_groupId, fk_settingsUnit, fk_settingsValueTypeId) VALUES
    ('tempo',           '1',      0,        '0',  '2',   'Tap tempo',            'Where the tap tempo is kept',                        1,     1,    2),
    ('defaultTempo',    '120',    0,        '40', '300', 'Default tempo',        'Tempo of a new board',                               1,     2,    1),
    ('displayBrightness','80',    0,        '10', '100', 'Brightness',           'Brightness of the display',                          1,     3,    1),
    ('midiChannel',     '1',      0,        '1',  '16',  'MIDI channel',         'Channel the board listens and sends on',             2,     1,    1),
    ('midiClockIn',     '0',      0,        '0',  '1',   'MIDI clock',           'Follow a received MIDI clock',                       2,     1,    2),
    ('serialNumber',    '000000', 1,        '',   '',    'Serial number',        'Serial number of the board',                         3,     1,    3),
    ('hardwareRevision','1',      1,        '',   '',    'Hardware revision',    'Revision of the board hardware',                     3,     1,    3),
    ('bypassMode',      '0',      0,        '0',  '1',   'Bypass mode',          'How the dry signal passes a bypassed board',         4,     1,    2),
    ('killDry',         '0',      0,        '0',  '1',   'Kill dry',             'Leave the dry signal out of the effects',            4,     1,    2),
    ('grabbingPots',    '0',      0,        '0',  '1',   'Pot grabbing',         'A knob changes a value only once it has reached it', 4,     1,    2);

-- The product settings page shows each two-valued setting as a switch: the
-- name of '1' above, the name of '0' below.
--  setting          value  name                order
INSERT INTO settingsAllowedValues (fk_settingsId, value, name, `order`) VALUES
    ('tempo',        '0',   'Off',              0),
    ('tempo',        '1',   'Per board',        1),
    ('tempo',        '2',   'Global',           2),
    ('midiClockIn',  '0',   'Off',              0),
    ('midiClockIn',  '1',   'On',               1),
    ('bypassMode',   '0',   'True bypass',      0),
    ('bypassMode',   '1',   'Buffered bypass',  1),
    ('killDry',      '0',   'Killdry off',      0),
    ('killDry',      '1',   'Killdry on',       1),
    ('grabbingPots', '0',   'Pot grabbing off', 0),
    ('grabbingPots', '1',   'Pot grabbing on',  1);

-- What the pedal tells of itself in its product information.
--  key                value
INSERT INTO systemInfo (systemInfoKey, systemInfoValue) VALUES
    ('productName',    'SonoCraft Board'),
    ('softwareVersion','1.0.0'),
    ('semanticVersion','1.0.0+build.17'),
    ('serialNumber',   '51042'),
    ('bootCount',      '0');
