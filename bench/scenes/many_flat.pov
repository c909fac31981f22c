// many_flat.pov: POV-Ray 3.7 twin of many_flat.vexa (the 2000 objects of many.vexa and its floor without groups: every ray tests every object).
//   povray +Imany_flat.pov +Omany_flat.png +W640 +H480 -A +Q9 -D +FN File_Gamma=1.0 [+WT1]
#version 3.7;
global_settings {
  assumed_gamma 1.0   // intensities are linear
  ambient_light rgb 1
  max_trace_level 21  // secondary rays go 20 deep
  adc_bailout 0.1     // rays below weight 0.1 are not traced
}
camera { perspective
  location <0, 6, -7>
  direction <0.0, -0.04440061362072039, 0.9990138064662086>
  right <-2.56, -0.0, 0.0>
  up <0.0, 1.9181065084151208, 0.08524917815178315> }
sky_sphere { pigment { function { y*y }
  color_map { [0 rgb <0.3492, 0.3492, 0.4444>] [1 rgb <0.0952, 0.0952, 0.2857>] } } }
light_source { <10, 34, -9> rgb <1, 1, 1> fade_distance 40 fade_power 1 }
polygon { 5, <-50, 0, -50>, <-50, 0, 50>, <50, 0, 50>, <50, 0, -50>, <-50, 0, -50> texture { pigment { rgb <0.4921, 0.4921, 0.4921> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3448, 8.671, 25.4105>, 0.3279 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.6353, 7.698, 33.8762>, <16.4219, 6.9004, 34.5304>, <16.2534, 7.3988, 33.0841> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.5275, 7.011, 6.4674>, 0.3722 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.8828, 7.1605, 34.441>, <-6.6069, 7.1409, 33.3881>, <-7.6036, 7.3709, 34.6027> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8997, 9.9002, 7.6857>, 0.319 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.3802, 3.3585, 32.9022>, <-8.2252, 4.0362, 33.3269>, <-8.0521, 2.9424, 32.7717> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.4662, 6.1366, 8.2444>, 0.2976 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.376, 4.6398, 35.6845>, <-3.2677, 5.241, 36.6199>, <-4.2519, 4.3884, 35.1812> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.1736, 6.5631, 12.3681>, 0.3662 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.2277, 1.455, 34.433>, <2.9647, 1.2368, 34.1605>, <2.1002, 2.3691, 33.5481> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.7371, 6.1684, 11.6089>, 0.4393 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.2057, 4.0347, 5.6348>, <-4.3082, 4.3451, 5.4352>, <-4.9449, 3.203, 6.0834> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.535, 0.6952, 15.7782>, 0.3951 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.5421, 9.8008, 18.3177>, <6.7136, 10.4585, 18.7356>, <7.3788, 9.1048, 17.4123> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.9034, 3.6381, 5.7171>, 0.4725 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.2758, 2.7591, 18.9872>, <-9.1655, 2.5953, 19.5488>, <-7.8602, 2.9036, 18.0111> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.4105, 2.4406, 30.2123>, 0.3198 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8053, 7.4971, 33.0321>, <-5.095, 6.95, 33.4109>, <-6.4371, 6.5665, 32.4294> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.7463, 5.6538, 12.3806>, 0.4158 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9243, 4.3252, 9.8627>, <-14.7427, 4.2404, 10.5798>, <-12.8479, 4.9074, 10.6041> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8126, 0.7667, 25.1313>, 0.291 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.2331, 1.2781, 23.6439>, <-2.8804, 1.22, 23.9151>, <-1.9327, 0.9131, 23.0355> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.1356, 9.353, 18.6685>, 0.4098 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.8667, 8.2046, 10.6677>, <9.0234, 8.1146, 9.877>, <10.3025, 8.0523, 10.1453> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.8957, 9.9908, 23.4524>, 0.4107 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.352, 4.4594, 9.2698>, <-0.9488, 4.0712, 9.6199>, <-1.1284, 3.8636, 9.1588> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.2618, 5.9912, 16.7701>, 0.2513 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.2892, 9.1214, 35.1578>, <15.4041, 9.0914, 34.1135>, <15.9196, 9.3328, 35.6537> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.6583, 9.6379, 28.8909>, 0.3164 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.7809, 8.099, 29.2998>, <6.4383, 7.5447, 30.1402>, <5.1443, 8.4396, 28.6228> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8268, 9.6588, 24.8627>, 0.2669 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.2768, 2.7994, 16.0919>, <-12.5468, 2.5026, 15.1226>, <-12.8417, 2.8726, 15.4823> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.2036, 3.7293, 19.0851>, 0.4562 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.1383, 7.6992, 16.3234>, <0.6175, 7.8472, 15.4109>, <2.2379, 8.2892, 17.1471> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.0587, 4.9924, 24.6398>, 0.3498 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.1455, 7.4378, 13.1441>, <15.0809, 6.6035, 13.0767>, <15.7366, 7.8968, 12.6883> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.9702, 9.0086, 20.7634>, 0.4344 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.0771, 1.4677, 12.0971>, <-2.4809, 1.1739, 12.2398>, <-2.326, 2.2479, 12.1274> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.698, 6.6035, 18.8048>, 0.3704 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9141, 8.9903, 6.7742>, <4.2626, 8.2177, 7.6298>, <5.8819, 8.0902, 7.2687> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.1886, 7.5565, 5.4988>, 0.376 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.3956, 5.5258, 19.0502>, <13.7708, 5.2339, 20.0196>, <13.4694, 5.1683, 19.7917> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.4964, 5.5572, 31.2483>, 0.4225 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.5604, 2.0147, 30.5346>, <-1.048, 1.5129, 29.5865>, <-1.5786, 0.9836, 30.3337> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8477, 9.3344, 17.6233>, 0.376 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.1102, 9.452, 27.7297>, <-11.8581, 8.8253, 27.1078>, <-12.3934, 10.1651, 27.5342> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.3495, 7.3901, 21.7777>, 0.2952 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.4628, 3.1178, 33.8288>, <-12.9974, 3.5142, 33.2702>, <-13.4661, 2.5023, 34.8171> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.0126, 8.5348, 11.6591>, 0.3823 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.024, 4.7912, 22.2439>, <-4.062, 4.1402, 22.1221>, <-5.7224, 3.7484, 21.1625> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.2385, 8.0238, 24.1779>, 0.3848 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.7173, 4.7777, 23.4107>, <-8.2248, 4.0758, 22.3727>, <-8.3133, 4.7248, 23.2826> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.6129, 4.6058, 33.152>, 0.3503 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.1012, 8.4974, 27.1703>, <-8.077, 7.6994, 27.3499>, <-8.1495, 7.7199, 27.6871> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.8232, 5.9144, 23.0357>, 0.3003 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.9786, 1.3637, 18.9521>, <13.0614, 0.3725, 18.7163>, <11.1899, 1.1383, 19.7638> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2108, 0.6775, 18.076>, 0.3184 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.3137, 3.8174, 10.5464>, <7.3999, 4.5599, 10.218>, <6.3681, 3.1652, 10.0815> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4857, 7.5297, 19.1688>, 0.3708 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.6335, 3.624, 17.7823>, <-12.8849, 3.3531, 18.3856>, <-13.1871, 4.2208, 17.263> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.4912, 5.5326, 6.0076>, 0.4724 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.9946, 6.2223, 20.4736>, <-2.9952, 5.9107, 19.9908>, <-3.2704, 6.3348, 20.7758> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.1195, 2.2774, 29.6541>, 0.4735 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.4956, 1.1544, 18.4363>, <-2.4974, 2.1992, 19.1253>, <-1.9054, 0.344, 19.3177> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6232, 0.3678, 11.0511>, 0.4243 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.3194, 4.056, 29.5161>, <-2.1495, 3.5077, 29.7706>, <-0.8444, 4.9715, 29.4631> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.3078, 9.5705, 28.3593>, 0.2544 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.2423, 1.6261, 35.9303>, <-10.0149, 2.5591, 35.2916>, <-8.2596, 1.8362, 36.2064> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.2823, 3.6635, 14.0258>, 0.3409 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.9217, 6.1552, 25.4848>, <-2.5203, 6.9933, 25.7233>, <-0.9592, 5.8372, 25.7203> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.0698, 1.9231, 26.5349>, 0.2551 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.8661, 6.4266, 35.7142>, <-8.718, 6.5557, 36.4256>, <-8.8807, 5.509, 36.5049> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.0108, 3.5481, 19.7079>, 0.3673 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.4484, 9.406, 9.3528>, <-1.8496, 10.1467, 9.8585>, <-1.3064, 8.3341, 10.3291> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.6137, 1.7655, 22.4322>, 0.3735 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.2758, 9.0725, 12.0292>, <-0.4443, 8.822, 12.6231>, <-2.2643, 9.8768, 11.0939> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.0363, 2.6948, 25.9528>, 0.2634 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.9301, 3.4003, 14.9548>, <3.6537, 3.3101, 15.7253>, <3.4778, 2.7282, 15.4458> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.4597, 6.3738, 8.0688>, 0.3198 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.7066, 8.684, 33.9357>, <-1.4409, 9.6479, 33.5465>, <-1.0504, 7.8327, 33.961> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.1819, 2.7498, 15.3015>, 0.441 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.8755, 3.3364, 28.7782>, <11.2512, 3.4719, 28.2399>, <12.5587, 3.1716, 29.4661> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.0832, 6.5681, 20.1676>, 0.4707 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.0928, 6.985, 4.5512>, <7.4222, 6.2742, 3.4977>, <8.1339, 6.5307, 5.3087> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.3575, 3.4487, 18.2088>, 0.4361 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.1045, 7.443, 19.5621>, <14.8024, 6.3649, 20.2234>, <14.937, 7.6235, 18.9882> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.838, 9.9608, 26.9542>, 0.3601 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.2476, 1.899, 8.0749>, <-3.0323, 2.1853, 7.0804>, <-3.2166, 2.9988, 7.5754> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3072, 9.8524, 8.311>, 0.3975 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.7533, 3.0885, 28.5735>, <5.82, 2.1893, 28.2854>, <6.7816, 2.5887, 28.2382> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.5577, 2.5804, 30.9019>, 0.4247 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.6376, 9.8819, 8.9524>, <9.271, 9.2691, 9.5716>, <8.6106, 10.0318, 8.6725> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.8641, 6.0252, 12.1826>, 0.4509 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.8197, 3.4288, 8.3403>, <6.8209, 2.4953, 8.1316>, <5.3704, 2.5544, 9.1192> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.5702, 9.676, 21.6709>, 0.3772 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.6601, 5.0409, 16.0691>, <0.2631, 5.2919, 17.0197>, <-0.335, 5.7044, 16.8396> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.9379, 3.7919, 14.8121>, 0.4399 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.0217, 1.655, 8.2722>, <12.2423, 0.8043, 8.1798>, <12.664, 2.1299, 8.4235> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.5824, 8.9588, 31.393>, 0.4076 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.0001, 8.7779, 26.139>, <-0.8644, 7.894, 25.045>, <-1.8135, 9.3781, 25.8941> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.0346, 7.758, 11.5583>, 0.3115 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.432, 8.1801, 8.0119>, <-3.8769, 7.4974, 8.443>, <-4.3975, 7.6943, 7.5346> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.338, 8.5908, 24.1117>, 0.3968 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.0571, 0.5336, 12.4884>, <-7.2901, 0.4262, 12.3581>, <-7.8644, -0.3365, 13.3031> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.24, 6.1589, 19.6317>, 0.4652 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.7561, 8.3604, 19.5101>, <-3.1701, 8.0082, 18.5474>, <-3.7269, 8.8565, 19.0884> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.0234, 9.021, 6.5918>, 0.42 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.6398, 4.6387, 26.2155>, <5.1828, 3.7249, 27.0821>, <3.9172, 5.5131, 26.7085> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.8941, 7.1284, 19.1725>, 0.4564 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.1287, 1.3339, 34.7289>, <-12.1083, 0.809, 34.6021>, <-12.5254, 1.1489, 35.7934> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.9513, 5.4164, 12.8692>, 0.3403 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.7148, 9.7735, 8.237>, <-2.2731, 10.8448, 9.2973>, <-1.9734, 10.0806, 8.8904> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.5661, 5.0545, 7.7834>, 0.4597 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3943, 3.5907, 13.531>, <-12.1859, 4.5268, 14.0042>, <-12.8464, 2.9229, 12.8648> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.7801, 2.691, 27.8199>, 0.4624 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.6821, 5.4319, 31.0143>, <-11.08, 6.0436, 29.9639>, <-10.4271, 5.5523, 30.535> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.957, 6.8169, 32.9026>, 0.346 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.694, 9.1123, 27.7191>, <0.733, 8.7527, 27.0367>, <-0.1658, 10.1249, 26.9505> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6056, 4.0044, 29.6791>, 0.3444 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.0118, 5.4619, 31.7856>, <-5.146, 5.3149, 32.349>, <-5.0245, 4.3635, 32.1817> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.0753, 2.8958, 15.6842>, 0.2616 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.2182, 3.9455, 24.3487>, <9.2503, 3.4715, 24.2885>, <10.1479, 3.0026, 23.9477> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.788, 4.5423, 29.8536>, 0.4201 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.6097, 7.8419, 34.9059>, <7.2639, 7.2113, 34.6385>, <7.5591, 7.3135, 35.6313> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.4286, 1.7986, 24.0874>, 0.4862 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.0104, 9.5628, 14.3387>, <5.1391, 9.2162, 14.5767>, <6.035, 8.8648, 13.972> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.4101, 1.4108, 32.52>, 0.3849 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.5872, 3.1314, 15.4352>, <-16.542, 3.961, 15.7749>, <-15.4096, 3.0229, 15.5104> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.1992, 0.6885, 33.6525>, 0.4686 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.327, 9.7116, 25.0659>, <13.3138, 9.8047, 24.3756>, <13.9662, 9.4928, 25.0768> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.8809, 0.6256, 12.4142>, 0.2959 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.05, 6.5405, 35.3907>, <-6.9386, 6.8708, 35.6841>, <-5.917, 7.3834, 35.4727> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.2929, 8.7095, 5.9777>, 0.3207 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.9699, 9.527, 8.0316>, <-11.8887, 9.9199, 7.6391>, <-12.6393, 8.9139, 7.5755> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8527, 2.8715, 22.869>, 0.3725 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.2178, 7.3713, 26.112>, <-10.6587, 7.4023, 25.1519>, <-10.4565, 6.3767, 25.8812> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.0015, 5.3081, 15.1876>, 0.3303 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.0728, 6.6812, 18.8479>, <-4.3866, 5.8108, 19.5267>, <-4.705, 6.6967, 18.92> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.022, 5.7922, 23.5645>, 0.4918 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.2907, 8.4312, 4.9722>, <-1.1969, 8.3206, 4.0508>, <-0.0821, 7.628, 4.8344> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.4333, 1.141, 19.7193>, 0.489 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.4216, 5.8267, 12.6942>, <-13.5537, 6.4, 13.0055>, <-13.4581, 6.4569, 13.6846> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.3648, 7.7634, 32.614>, 0.4506 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.9136, 4.7824, 20.1932>, <-6.6297, 4.013, 20.6065>, <-6.5798, 4.9559, 19.8607> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.4263, 3.2579, 32.5302>, 0.2773 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.7147, 2.7632, 6.0543>, <-6.4976, 1.8351, 5.5778>, <-7.0131, 3.1617, 6.4214> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.5754, 6.7482, 26.5112>, 0.3999 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.8013, 2.6079, 27.8113>, <1.4204, 3.0838, 28.8968>, <1.2689, 1.9296, 27.2047> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.0409, 5.9405, 33.3658>, 0.2585 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.8664, 1.4751, 34.9475>, <-7.4588, 2.3077, 35.7722>, <-7.5214, 0.539, 35.038> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.2289, 0.3488, 12.1223>, 0.2888 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.2677, 4.1136, 5.865>, <7.9892, 4.7157, 6.4073>, <8.9023, 3.0815, 4.9449> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.1237, 1.9954, 18.0038>, 0.3019 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.1337, 4.6608, 21.0258>, <-5.2863, 4.7308, 21.7199>, <-6.1792, 3.7245, 20.6326> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.7192, 5.3018, 15.3144>, 0.3775 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3214, 4.0974, 32.6618>, <14.2067, 4.3635, 32.3848>, <15.1938, 4.8094, 31.707> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2591, 6.9236, 13.4245>, 0.252 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.0203, 7.6514, 13.8142>, <10.5163, 8.7009, 12.9995>, <10.8359, 8.0604, 13.4459> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.9919, 0.9274, 20.9646>, 0.4769 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.8126, 0.3626, 32.5107>, <-13.3669, -0.2123, 31.7558>, <-12.7866, 0.5586, 33.0566> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.2453, 9.5437, 10.6384>, 0.4686 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.1682, 7.2142, 24.0274>, <8.5986, 7.928, 24.1749>, <7.4738, 7.6896, 24.6906> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.3845, 0.3877, 17.0026>, 0.4933 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.2833, 0.8749, 33.5872>, <-5.1471, 1.0592, 33.2533>, <-4.2199, 1.1666, 33.2603> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.0611, 3.2277, 20.4319>, 0.4036 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.7409, 3.399, 33.3031>, <-4.9865, 2.7808, 33.9391>, <-4.4731, 3.6078, 33.3316> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.5577, 2.6434, 10.7963>, 0.4382 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.1261, 3.9442, 10.6313>, <-8.791, 3.6399, 10.7681>, <-8.8943, 3.707, 9.9742> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.183, 9.8317, 11.5745>, 0.3929 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.0377, 2.5317, 17.8481>, <-2.0042, 2.5126, 16.9193>, <-1.3049, 3.2428, 17.5592> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.4263, 2.082, 9.5939>, 0.4928 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.987, 4.6735, 5.9587>, <4.9384, 5.1856, 6.3299>, <4.2345, 4.1431, 6.0532> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.115, 9.3609, 28.0615>, 0.3896 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.4278, 2.0327, 7.399>, <-14.8309, 1.8994, 6.4681>, <-13.5495, 1.963, 6.5509> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.5836, 9.622, 33.8945>, 0.3417 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.552, 6.8556, 13.796>, <7.3572, 7.9015, 13.3857>, <7.2136, 6.9247, 14.6473> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.1248, 3.3284, 31.7483>, 0.3421 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.439, 8.7574, 30.5569>, <10.5104, 8.5815, 31.5594>, <9.8228, 9.4763, 29.6991> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.817, 8.341, 17.5243>, 0.4963 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.4176, 1.1255, 5.2345>, <1.1681, 0.7174, 4.3009>, <0.5852, 1.4967, 5.3637> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.0428, 9.5264, 5.262>, 0.3427 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.0459, 7.0666, 18.9597>, <0.0175, 7.8394, 18.7059>, <-0.2024, 7.9012, 18.0296> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.2174, 6.533, 22.8515>, 0.3064 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0463, 2.6937, 26.125>, <-10.039, 3.216, 26.7079>, <-9.4442, 1.6533, 27.1008> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.6342, 0.6653, 27.3591>, 0.4215 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.7614, 4.3497, 29.9149>, <8.1298, 3.9105, 30.2108>, <8.734, 4.9774, 29.5818> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.7321, 3.7267, 13.9812>, 0.252 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.6574, 4.6071, 24.0205>, <-2.2042, 5.6528, 24.0037>, <-0.9488, 5.4397, 23.6985> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.3369, 7.328, 8.9279>, 0.4711 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9486, 1.7987, 6.0182>, <5.1265, 2.0433, 5.5448>, <4.7925, 1.1701, 6.7082> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.0659, 2.5055, 22.9241>, 0.2538 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.5907, 5.2047, 26.8029>, <-1.8809, 5.7341, 26.7856>, <-2.4891, 5.792, 26.3809> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.0582, 4.8625, 34.617>, 0.3748 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.5235, 5.3676, 34.9434>, <9.2547, 5.5509, 34.3863>, <9.0693, 4.5066, 35.1143> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.1133, 3.0042, 35.6439>, 0.3325 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.5599, 8.4749, 18.9118>, <-13.3755, 7.5677, 18.4572>, <-12.9177, 8.9765, 19.184> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.1391, 3.9841, 10.6001>, 0.2656 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.7943, 2.7119, 24.9919>, <-15.9806, 1.8431, 24.7704>, <-14.9148, 2.3113, 25.8372> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.9906, 3.7421, 6.5396>, 0.3257 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.2213, 2.7695, 31.1241>, <11.7468, 2.1597, 30.6668>, <11.9468, 3.0795, 31.9465> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.7423, 0.8014, 23.2722>, 0.3376 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.3838, 1.8901, 26.1488>, <-2.6255, 1.7432, 27.0432>, <-2.8791, 2.4665, 25.389> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.7504, 9.7217, 27.3299>, 0.4723 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.0582, 2.1142, 34.6161>, <8.1252, 2.2053, 33.7954>, <8.6218, 2.2476, 35.2839> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.6988, 2.5072, 20.6986>, 0.2903 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.0301, 5.5791, 24.2979>, <4.2846, 4.6177, 24.4002>, <5.3592, 4.8654, 24.6107> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.2933, 4.405, 7.4582>, 0.348 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.1818, 2.0556, 35.5684>, <-2.0782, 2.9813, 34.6356>, <-3.2697, 1.7399, 36.6584> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.0811, 2.1119, 20.4256>, 0.4468 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.9981, 5.6154, 31.9034>, <1.3634, 5.4114, 32.8958>, <0.9277, 5.3399, 31.3242> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.1398, 4.8098, 30.048>, 0.3096 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9276, 5.5391, 8.8578>, <-13.237, 5.9214, 7.8214>, <-14.5042, 6.463, 9.4735> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.7728, 1.9275, 25.7861>, 0.3675 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.7902, 4.7816, 21.8744>, <-6.3714, 5.5783, 22.6195>, <-6.1276, 4.0731, 22.8809> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.4865, 0.4748, 8.0909>, 0.3844 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.8099, 6.0895, 14.4089>, <-8.1606, 6.8987, 13.3342>, <-8.0033, 6.4615, 15.2705> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.5655, 4.3646, 8.1207>, 0.2699 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.8737, 7.2144, 8.4822>, <10.7274, 7.9783, 9.4442>, <9.8644, 8.1459, 8.9127> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.1377, 5.0602, 21.9568>, 0.3554 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.2257, 6.8139, 33.5634>, <-5.0266, 6.2806, 34.2451>, <-5.4179, 7.0829, 34.6479> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.9957, 6.2648, 30.3627>, 0.2749 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.4493, 6.8789, 20.1084>, <-5.3268, 7.1598, 20.4419>, <-3.6063, 7.4631, 19.8437> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.3787, 4.6021, 13.4742>, 0.4835 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.8946, 7.2301, 27.3504>, <-10.2059, 7.6256, 27.4086>, <-11.2936, 6.1562, 27.8748> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.5618, 6.2867, 34.2166>, 0.3333 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.2229, 3.337, 35.2568>, <-14.3222, 2.7144, 35.123>, <-14.2315, 4.2431, 36.3419> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.0024, 0.9703, 9.7302>, 0.3274 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.7082, 0.3853, 31.8287>, <-13.2227, 0.8744, 32.8228>, <-12.8387, 1.0784, 32.5928> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.7353, 7.48, 22.6928>, 0.3915 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.0232, 0.688, 23.6698>, <-12.5489, 1.7691, 23.9726>, <-14.0455, 0.6892, 23.3352> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.2828, 3.6037, 17.4014>, 0.2895 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.3907, 0.3465, 25.6991>, <-4.4488, 0.6277, 24.6698>, <-4.8335, 0.9174, 25.7043> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.0864, 1.2434, 24.0419>, 0.3374 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9376, 3.3935, 10.5446>, <-14.3373, 4.2105, 11.5241>, <-14.206, 2.7794, 10.002> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.7083, 2.9645, 15.8288>, 0.2976 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.0398, 6.7451, 26.1665>, <2.5771, 5.7052, 26.1618>, <3.0043, 7.5795, 26.3953> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.5431, 1.0592, 12.1614>, 0.2866 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.7855, 3.7606, 21.7516>, <14.9032, 4.0163, 21.1029>, <16.3774, 4.556, 21.331> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.3582, 6.3746, 22.209>, 0.4951 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.3025, 4.5316, 8.5646>, <2.6267, 3.527, 8.5094>, <3.5468, 4.7726, 9.2472> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.4029, 8.5511, 4.3311>, 0.462 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.3, 6.2611, 25.6147>, <9.1303, 7.3376, 25.3949>, <8.3326, 5.2671, 24.5487> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.3616, 0.6279, 31.1778>, 0.4149 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.7028, 4.7638, 5.536>, <3.6227, 5.558, 5.9076>, <2.898, 4.2944, 4.8237> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.7266, 8.011, 5.664>, 0.3112 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.4399, 6.8681, 28.2163>, <-14.5697, 7.6322, 27.4137>, <-16.4997, 6.4491, 28.9875> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.642, 2.6149, 25.7208>, 0.4315 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.9023, 6.5043, 4.5913>, <10.5385, 7.2832, 3.6618>, <10.9667, 7.2025, 4.3737> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.6165, 3.216, 18.9405>, 0.4773 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.0798, 7.3876, 10.3503>, <9.0568, 7.7335, 9.6666>, <9.8937, 7.6324, 10.1342> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.4346, 0.914, 10.7507>, 0.278 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.2489, 1.4635, 6.6534>, <7.1901, 0.5544, 5.9782>, <6.4632, 2.0567, 6.6537> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.7923, 1.8813, 22.5253>, 0.3125 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.2381, 9.1304, 25.1487>, <4.3017, 8.2457, 24.6166>, <4.16, 8.9555, 24.5175> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.8359, 4.3953, 24.8469>, 0.3981 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.5838, 3.1817, 34.7229>, <10.4462, 2.7314, 35.5523>, <10.0824, 2.6685, 35.7312> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.9095, 2.8144, 15.8468>, 0.4358 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.2805, 2.1913, 4.0667>, <-13.4868, 1.8294, 4.3153>, <-14.8167, 2.2679, 4.474> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.0026, 3.3109, 29.5599>, 0.3445 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.4743, 0.8211, 9.0836>, <4.8613, 1.0587, 9.2621>, <4.8682, 0.6343, 8.8697> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.043, 0.7159, 31.4516>, 0.4051 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.1645, 9.0494, 15.3149>, <-6.1242, 9.776, 15.0102>, <-5.4487, 8.2419, 15.9394> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.8406, 5.5094, 29.3399>, 0.4037 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.6036, 3.2247, 27.4966>, <14.3445, 2.3367, 28.4227>, <13.8517, 3.4728, 27.2086> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.5906, 0.3568, 24.9263>, 0.2882 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.6197, 2.5813, 12.986>, <-10.4988, 1.9064, 12.2077>, <-10.8277, 1.689, 12.9637> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.1747, 5.1792, 20.5528>, 0.3251 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.5795, 4.2204, 19.6133>, <11.0474, 3.2822, 20.3437>, <11.3895, 4.3066, 18.8183> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3052, 4.3246, 21.012>, 0.2962 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.6718, 3.4328, 13.0274>, <-1.0664, 2.8635, 13.58>, <-1.8726, 3.2267, 12.8906> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.2029, 6.386, 23.2069>, 0.2958 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.2964, 4.9877, 18.37>, <-8.8739, 5.3979, 17.7749>, <-9.6949, 6.0437, 18.8244> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5207, 6.7039, 26.0151>, 0.3215 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.0884, 8.2447, 23.8683>, <8.2358, 7.246, 22.8373>, <7.4957, 8.7701, 23.0127> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.5281, 6.7954, 27.9149>, 0.3257 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.2771, 2.9941, 25.4055>, <11.6453, 2.1064, 24.9747>, <11.3248, 2.8945, 24.3439> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.9634, 2.8277, 7.1531>, 0.4705 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.8116, 9.821, 34.9168>, <-11.4206, 8.7424, 34.12>, <-11.4425, 10.5626, 35.6469> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.4401, 2.5605, 11.2779>, 0.3239 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.7968, 9.5261, 12.5779>, <3.7793, 8.9065, 13.4222>, <5.3011, 10.5173, 12.5406> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.6287, 2.9249, 34.7516>, 0.3889 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.1623, 2.8763, 15.2981>, <1.8027, 3.7126, 14.2012>, <1.2718, 3.0134, 15.7086> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.8591, 7.4624, 29.2783>, 0.3107 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.9299, 3.523, 15.4345>, <0.4675, 4.4185, 15.9541>, <1.5105, 3.4994, 16.0828> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.2738, 3.5879, 13.2434>, 0.3602 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.9212, 4.3497, 32.1095>, <-7.088, 4.8314, 32.7039>, <-7.5937, 3.3164, 31.0376> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.5797, 2.0283, 8.4303>, 0.4905 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.5661, 3.6421, 19.0215>, <-10.0639, 3.5459, 19.7903>, <-11.6066, 4.3608, 20.057> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.6798, 3.1182, 13.6988>, 0.454 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.4525, 9.1474, 8.1285>, <-3.9316, 8.4834, 7.4228>, <-5.4162, 9.4756, 7.4805> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.8144, 5.8744, 20.3376>, 0.2751 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.2215, 1.6859, 21.7033>, <9.6379, 1.932, 22.0344>, <10.6461, 2.4847, 22.2444> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.6398, 6.6598, 34.1494>, 0.4287 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.2014, 8.9122, 33.3114>, <12.4185, 9.5931, 34.385>, <11.1519, 9.5123, 34.2969> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.9392, 3.4283, 28.97>, 0.3589 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.5515, 5.573, 34.6879>, <0.5371, 6.288, 34.4579>, <-0.3109, 5.3586, 34.9873> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.5991, 3.8329, 24.2489>, 0.2931 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.5559, 5.839, 12.5801>, <10.4716, 6.2136, 12.4725>, <11.613, 5.7549, 12.7742> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.8222, 0.9442, 7.3707>, 0.3229 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.1433, 0.4752, 11.7413>, <-15.5084, 0.436, 12.0192>, <-15.6204, 0.0081, 11.9589> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.9089, 6.8085, 35.8435>, 0.4187 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.1959, 1.3064, 8.2985>, <-4.2049, 0.5906, 8.5508>, <-3.6927, 0.8754, 9.0423> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.1101, 5.231, 13.6682>, 0.2974 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.0015, 6.4522, 23.1013>, <1.5278, 5.7191, 22.4769>, <0.7251, 6.9546, 24.171> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.5834, 6.0624, 18.8092>, 0.256 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.513, 7.6857, 25.4974>, <0.2736, 8.4021, 26.2898>, <0.3648, 8.1148, 25.1067> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.3142, 1.4324, 9.1671>, 0.4163 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.7947, 2.1225, 15.8837>, <11.0714, 3.0934, 15.167>, <10.6576, 1.8862, 16.417> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.9341, 5.5802, 18.042>, 0.3203 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3421, 3.4761, 25.3132>, <13.247, 4.0398, 26.1134>, <13.3614, 2.8922, 24.9215> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.2265, 2.129, 23.955>, 0.4531 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.3614, 1.9968, 34.3058>, <9.852, 0.904, 34.5641>, <9.9411, 2.2231, 34.0248> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.6806, 7.198, 24.7683>, 0.2995 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.8103, 9.5056, 15.2605>, <13.7965, 10.0957, 15.9597>, <13.8787, 8.996, 15.0146> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.7317, 6.6364, 17.8615>, 0.3666 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.5122, 5.5001, 16.832>, <5.8606, 4.7854, 16.1682>, <6.3911, 5.1513, 16.583> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.0861, 9.6268, 15.3757>, 0.4309 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.7968, 6.9846, 35.8671>, <9.071, 7.5383, 36.2605>, <9.0045, 7.8741, 36.8172> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.7914, 4.8529, 16.7689>, 0.3116 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.4738, 0.9022, 13.8787>, <-3.0408, 0.5703, 13.6045>, <-3.9222, 1.5118, 13.9854> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.6608, 8.2642, 7.7445>, 0.3236 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.1359, 3.0137, 31.8537>, <-1.8741, 2.2465, 31.1472>, <-0.2388, 2.7427, 31.7635> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.9786, 0.4266, 4.1741>, 0.4568 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.2015, 3.1909, 32.9959>, <-0.2571, 3.2697, 32.5092>, <-2.1575, 2.63, 33.2059> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.6163, 3.6163, 16.5906>, 0.4418 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.6501, 8.3803, 4.4498>, <14.6741, 7.9174, 4.8484>, <14.2554, 7.7913, 4.2506> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.4652, 5.662, 25.5626>, 0.2591 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.5814, 5.5481, 8.4756>, <11.5899, 5.2719, 7.6566>, <13.3777, 4.6791, 7.4476> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.5749, 6.5735, 21.6149>, 0.3972 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.4812, 5.5423, 11.59>, <3.908, 6.4113, 11.542>, <2.4345, 6.1454, 11.8313> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.5973, 3.3411, 28.5574>, 0.3922 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.5818, 4.1441, 35.1162>, <2.9297, 3.3999, 34.5917>, <1.6847, 3.5555, 34.8101> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.7746, 4.8822, 13.2805>, 0.2952 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.0155, 2.7403, 20.6445>, <8.9303, 3.1485, 19.8626>, <7.6533, 2.4124, 21.1753> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.9899, 8.1824, 12.9654>, 0.3785 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.4575, 1.8457, 11.4064>, <1.9557, 1.7629, 11.1999>, <3.017, 1.0187, 11.5506> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.2087, 4.5714, 12.8262>, 0.2775 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8698, 3.5171, 5.992>, <-4.9819, 3.2574, 6.8172>, <-6.3601, 3.9773, 4.9344> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.1583, 6.7737, 15.7484>, 0.3434 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.2865, 3.5585, 15.6693>, <3.9472, 3.5253, 16.5197>, <5.2383, 3.0925, 14.8912> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.5229, 8.692, 13.6506>, 0.3725 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.575, 9.2035, 7.1492>, <-14.6698, 9.5016, 7.5251>, <-15.3672, 9.3679, 6.1007> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.1017, 9.8918, 12.6012>, 0.2723 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.1348, 7.1803, 11.7431>, <-12.8211, 7.0913, 12.1168>, <-13.0534, 7.8443, 11.1156> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.1802, 9.8619, 30.4863>, 0.4377 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.6188, 6.9625, 4.329>, <8.6286, 6.113, 4.5555>, <7.287, 6.2737, 4.1096> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.3246, 3.7166, 6.2282>, 0.403 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.2218, 8.3614, 26.5524>, <12.5202, 8.4674, 26.4226>, <11.136, 7.7356, 26.6959> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.603, 4.0404, 24.8125>, 0.3836 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.2275, 1.0287, 21.2043>, <-5.0748, 2.0357, 21.1773>, <-4.6544, 1.0226, 21.2372> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3712, 2.5733, 33.5633>, 0.267 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.0126, 4.7299, 18.4579>, <4.6087, 3.9933, 19.4477>, <5.271, 4.5778, 19.3885> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.6708, 3.8307, 33.7374>, 0.3794 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3214, 6.3337, 31.3103>, <-13.2446, 5.3781, 32.3448>, <-11.3102, 6.2837, 30.5189> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.1367, 3.1442, 10.0865>, 0.3458 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.4982, 5.9737, 8.5508>, <-13.8519, 5.5417, 8.9283>, <-15.578, 5.6113, 7.7147> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.5623, 9.4951, 15.1105>, 0.3914 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.9135, 3.1386, 10.927>, <3.4202, 3.67, 11.0145>, <2.3454, 2.6246, 10.9021> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.5474, 9.9877, 9.0451>, 0.4182 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.3971, 2.2637, 31.0936>, <-4.4231, 1.9493, 32.1116>, <-3.5585, 3.1617, 31.189> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6499, 4.2096, 31.9103>, 0.3212 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.9546, 3.7003, 25.4351>, <6.7104, 3.0821, 24.7973>, <7.3795, 2.6935, 25.1925> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.6905, 4.8485, 4.794>, 0.3895 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9965, 8.9805, 12.0854>, <4.109, 8.5726, 11.9529>, <4.6351, 9.5942, 11.3651> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.7484, 3.4517, 35.9787>, 0.4672 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.421, 1.7357, 8.0513>, <13.9175, 0.6638, 8.7029>, <13.9021, 1.3668, 8.5779> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.3751, 9.837, 14.6275>, 0.2959 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.6139, 9.7506, 32.4646>, <1.5124, 10.6301, 33.1307>, <0.2941, 10.5929, 32.8218> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.5169, 9.8475, 20.96>, 0.4143 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.9022, 1.7291, 35.4979>, <5.8373, 0.6552, 35.9952>, <6.8356, 1.2998, 35.6751> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.8783, 1.2617, 18.3791>, 0.4681 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.8144, 0.3474, 8.7424>, <0.7863, 0.4188, 9.5218>, <1.1822, 0.318, 8.8926> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.0051, 3.8763, 18.8298>, 0.286 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.0028, 1.7016, 18.5745>, <-8.2349, 1.2069, 18.4549>, <-8.1408, 1.0775, 19.3635> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4779, 6.6181, 29.722>, 0.3431 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.6415, 4.132, 22.8894>, <-4.1235, 4.6451, 23.0522>, <-4.4914, 4.1442, 23.4505> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.0621, 6.382, 19.6823>, 0.4502 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.9105, 1.2395, 32.751>, <-11.1389, 1.6506, 32.8157>, <-11.9751, 2.183, 31.8921> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.7503, 7.3279, 23.5127>, 0.3432 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.184, 3.9514, 5.0836>, <-0.2444, 3.0072, 5.889>, <-1.5473, 3.44, 5.269> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.6256, 2.1406, 18.4752>, 0.2823 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.9574, 7.3146, 32.81>, <-9.2871, 7.3967, 33.6917>, <-9.6974, 6.4275, 33.109> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.1722, 0.5901, 27.6705>, 0.4138 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.3263, 0.539, 27.454>, <1.3374, 1.1731, 27.6061>, <0.4172, 1.1237, 27.3895> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.7454, 0.5271, 5.2122>, 0.3389 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.5934, 2.33, 20.2225>, <0.3265, 2.9323, 21.1386>, <0.3901, 2.4077, 19.4999> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.7639, 5.5089, 15.9982>, 0.4386 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.6589, 3.2167, 26.2386>, <5.4248, 2.4441, 26.3684>, <3.6787, 3.2918, 25.4157> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.3739, 1.1797, 18.5759>, 0.3006 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.1201, 4.9473, 8.3459>, <-6.8703, 5.3523, 8.9717>, <-6.3466, 4.4187, 7.6737> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.7926, 7.9025, 4.0009>, 0.4075 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.693, 2.4588, 15.8071>, <-12.8523, 1.6332, 16.5896>, <-13.5586, 2.7881, 14.9152> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.3752, 4.6206, 35.3027>, 0.4465 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.3193, 6.4997, 8.6912>, <-9.6437, 5.8174, 9.0896>, <-9.7229, 5.4532, 9.738> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.039, 5.8356, 19.1678>, 0.3479 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.1263, 5.3747, 24.7771>, <-11.2336, 5.649, 25.0448>, <-12.3066, 5.5245, 24.429> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.9319, 3.2268, 22.6252>, 0.4864 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.8648, 9.43, 7.411>, <-9.2166, 8.9949, 7.0124>, <-8.4466, 9.8924, 7.9> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.2954, 8.0597, 8.3394>, 0.4815 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.7054, 3.4793, 33.9864>, <-11.9581, 4.231, 33.7205>, <-12.4149, 3.7083, 33.9509> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.0383, 2.1974, 20.886>, 0.4446 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.1978, 9.9126, 12.8175>, <9.7055, 10.3375, 12.6226>, <9.7436, 10.8473, 13.5463> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.9483, 6.2404, 19.6854>, 0.2777 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.4717, 8.0886, 34.3641>, <14.0328, 8.732, 34.8785>, <14.6903, 7.93, 33.4377> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.1386, 8.2043, 9.962>, 0.4758 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.225, 5.3907, 6.1455>, <-9.3608, 4.9936, 6.7835>, <-9.7435, 5.3728, 7.0412> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.451, 7.7186, 29.479>, 0.383 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3273, 2.2668, 23.7754>, <-11.2819, 2.3849, 24.7477>, <-13.2384, 1.2555, 22.7278> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.3926, 5.3812, 28.4146>, 0.3864 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.6299, 9.4783, 4.9303>, <6.8404, 9.8573, 5.2938>, <6.6382, 9.3593, 5.6644> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.683, 9.4325, 8.2556>, 0.4987 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.5835, 5.9111, 31.6946>, <1.0968, 5.6098, 32.4709>, <0.6373, 6.6978, 32.4685> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2784, 8.6772, 16.3163>, 0.2559 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.7001, 5.3076, 21.2794>, <-3.9229, 4.3542, 20.2006>, <-4.6073, 5.3326, 21.1364> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.9696, 4.8435, 7.1037>, 0.2578 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8185, 4.5578, 29.093>, <-5.0792, 4.5176, 29.4617>, <-5.1174, 5.3548, 28.8759> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.1027, 6.9123, 15.4848>, 0.2872 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.1303, 7.048, 27.9704>, <-4.479, 7.0651, 27.0314>, <-6.0092, 6.2746, 27.1788> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.6921, 2.8008, 18.7387>, 0.4438 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.6288, 1.8662, 34.2111>, <10.6057, 2.5303, 34.5039>, <12.1488, 2.5385, 33.6502> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.5861, 8.4965, 30.3846>, 0.3785 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.5936, 2.2353, 23.7158>, <5.8827, 2.5024, 24.6963>, <6.1204, 3.1471, 22.9711> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.2488, 8.2666, 27.6697>, 0.3521 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.8342, 7.7668, 24.9125>, <-1.11, 7.6695, 25.5941>, <-1.0115, 7.2252, 24.3471> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.5317, 0.6528, 23.2409>, 0.2991 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.7297, 9.1485, 5.0901>, <-11.286, 10.2245, 5.4529>, <-11.0946, 8.9555, 4.133> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.6018, 4.2562, 35.1726>, 0.3999 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.4824, 1.5731, 9.1011>, <-1.3092, 1.4518, 9.0228>, <0.1676, 1.383, 10.032> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.2472, 7.3895, 13.9381>, 0.2737 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.9291, 4.9903, 12.5218>, <7.1153, 5.0886, 13.497>, <7.6326, 4.5744, 13.2154> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.3237, 8.2273, 33.9425>, 0.3389 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.3955, 5.0431, 20.2133>, <-7.3082, 4.7669, 19.1479>, <-8.3534, 4.402, 21.1243> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.3316, 4.3369, 33.0607>, 0.3814 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.2082, 2.7033, 7.4093>, <-6.5848, 2.7506, 8.4339>, <-5.5046, 1.8634, 7.3658> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.4986, 7.7495, 28.2003>, 0.3075 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.6171, 8.5549, 9.0769>, <-10.2764, 7.5964, 9.8738>, <-10.0382, 8.74, 9.446> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.7795, 2.8745, 8.9609>, 0.4723 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.631, 6.507, 22.8245>, <15.7039, 6.2141, 22.1852>, <13.5317, 6.2757, 22.4796> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.4441, 9.2892, 17.6899>, 0.3115 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.4207, 9.2286, 6.4633>, <11.4963, 10.1534, 6.2483>, <12.396, 9.3122, 5.4189> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.2351, 1.3587, 15.0224>, 0.4326 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.5541, 6.0139, 21.4271>, <2.3095, 5.1502, 21.7821>, <1.353, 5.3937, 20.895> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.3591, 4.1241, 6.4036>, 0.4906 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.344, 2.997, 30.4356>, <8.3575, 3.6733, 29.7658>, <7.4875, 2.9692, 29.5916> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.975, 5.1067, 15.3198>, 0.3574 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.8936, 0.4001, 9.1141>, <4.5776, 0.2575, 9.0724>, <4.34, 0.9657, 8.5788> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.215, 6.6577, 9.0322>, 0.3 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.5739, 2.5978, 35.1323>, <6.4193, 2.7667, 34.155>, <6.7674, 2.2478, 35.0112> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.2492, 2.1138, 31.6523>, 0.4112 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.7039, 5.6995, 25.5908>, <-7.2545, 5.34, 26.4178>, <-8.6083, 4.8509, 26.1098> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.5602, 3.1921, 8.0439>, 0.454 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.8015, 5.0509, 24.9014>, <8.0472, 5.4423, 25.9689>, <8.3226, 5.3025, 24.069> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.7349, 4.4832, 34.466>, 0.3792 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.7447, 7.9944, 33.4523>, <-7.7201, 9.0514, 32.4638>, <-6.8397, 8.9568, 33.6459> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.8913, 2.7476, 15.9476>, 0.478 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.4328, 1.9838, 11.7373>, <8.6921, 1.4185, 12.4273>, <7.956, 1.2567, 12.5351> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.9314, 1.038, 12.4548>, 0.2842 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.2404, 9.8193, 9.5201>, <12.8543, 10.6324, 9.216>, <11.654, 8.7654, 9.3898> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3109, 4.7423, 30.7083>, 0.4484 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.7637, 6.0969, 24.7483>, <10.786, 7.1625, 24.2177>, <11.1232, 5.5236, 25.6414> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.3974, 8.863, 10.6671>, 0.4788 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.2301, 2.9073, 12.0885>, <10.9737, 2.9359, 12.2408>, <12.0533, 1.8351, 11.6844> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.5163, 8.0722, 11.4342>, 0.2908 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.0701, 4.521, 17.9184>, <-13.1242, 5.6113, 17.781>, <-12.8244, 4.248, 17.261> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.096, 5.6099, 6.722>, 0.4565 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.8653, 3.6251, 25.3879>, <13.9903, 2.8519, 24.6121>, <13.4245, 4.1269, 25.5148> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.684, 4.4175, 32.3625>, 0.313 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.2962, 9.7107, 28.7046>, <-0.4492, 9.5475, 29.1327>, <-0.4932, 9.4847, 28.5525> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.1109, 7.781, 17.2711>, 0.2808 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.594, 0.996, 9.9802>, <12.2869, 1.8919, 9.5404>, <13.6459, 0.4846, 9.7017> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.3329, 2.0548, 9.829>, 0.2977 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9965, 8.4583, 29.0461>, <4.9856, 9.0987, 29.1292>, <4.0709, 8.1807, 28.8812> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.1012, 5.6088, 34.1264>, 0.3966 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.0823, 4.2179, 16.9576>, <5.2207, 3.8215, 16.8244>, <4.738, 4.0886, 17.7812> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.9856, 6.4214, 17.3097>, 0.4216 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.5514, 9.3996, 8.1383>, <-5.103, 9.9204, 8.2285>, <-6.5851, 9.9222, 8.4789> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.9048, 4.7611, 19.5007>, 0.4232 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.8289, 3.9046, 32.7216>, <9.6038, 4.5287, 33.2596>, <10.6381, 4.4455, 32.9133> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.4539, 6.3842, 25.7819>, 0.3337 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.7803, 5.2227, 14.8605>, <16.7407, 4.4729, 15.6476>, <15.9184, 5.8819, 14.9481> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.1669, 5.5461, 4.5933>, 0.4841 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.32, 5.4066, 11.7766>, <9.7439, 5.6345, 12.4969>, <10.3257, 5.6666, 11.0914> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.6561, 7.7414, 4.5558>, 0.3677 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.5986, 4.2011, 17.024>, <12.2927, 3.2418, 17.1202>, <11.1578, 5.0014, 17.2444> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.6462, 9.0576, 25.2804>, 0.4614 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.778, 0.9725, 33.3771>, <-10.4458, -0.0208, 34.0624>, <-9.7782, 1.4742, 32.6582> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.2536, 8.8637, 5.3867>, 0.4088 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8574, 6.2379, 10.6405>, <-6.4947, 5.5362, 11.2533>, <-5.908, 6.9143, 11.3713> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.5825, 3.1125, 26.9556>, 0.4205 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9855, 4.1938, 22.0255>, <-13.1361, 4.398, 21.1157>, <-14.0132, 5.2372, 21.8311> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.2328, 8.2979, 4.081>, 0.339 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.9787, 0.4607, 13.1909>, <8.9327, 0.4527, 12.8984>, <9.2957, -0.6008, 12.9744> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.1993, 6.6804, 35.5929>, 0.3398 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.8785, 3.8889, 27.7217>, <-10.995, 4.3287, 28.718>, <-11.4206, 3.7408, 28.0165> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.3425, 1.9259, 18.9685>, 0.3254 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.9381, 5.5285, 10.4058>, <15.2365, 5.0912, 9.64>, <16.022, 6.5886, 10.7253> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.2058, 2.6066, 25.8888>, 0.3553 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.9941, 2.0343, 31.5244>, <-2.3021, 1.4155, 30.7007>, <-2.6709, 1.1078, 32.2998> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.1567, 6.8562, 6.5175>, 0.4413 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.3786, 8.7314, 30.3522>, <-12.8758, 8.556, 29.7842>, <-12.3415, 8.1074, 30.92> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.4028, 0.8827, 13.8688>, 0.4908 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.151, 3.6064, 27.3874>, <-11.1952, 3.0778, 28.348>, <-10.2239, 3.5806, 26.6703> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.6918, 4.7131, 21.0266>, 0.3067 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.4245, 4.6632, 21.6485>, <-5.695, 5.2551, 22.3586>, <-6.9735, 4.8907, 21.0701> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.2928, 9.2394, 26.6283>, 0.4417 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.659, 2.5425, 6.3944>, <-15.6523, 2.2447, 7.2282>, <-14.8324, 1.9146, 6.2113> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.9229, 3.1621, 31.7333>, 0.2982 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.2203, 8.3621, 4.4154>, <-15.9167, 8.6296, 5.1328>, <-14.6427, 7.7147, 4.3273> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.7098, 1.3167, 5.9056>, 0.4325 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.7676, 3.3478, 20.4161>, <9.087, 3.2184, 19.7116>, <9.5121, 4.3872, 21.4973> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.3253, 7.9458, 26.8346>, 0.4913 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.3589, 5.9169, 21.0973>, <4.8029, 6.4827, 20.984>, <3.742, 5.3703, 21.1403> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.7033, 1.13, 10.9673>, 0.3493 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9819, 0.6455, 34.8769>, <4.0102, 0.3463, 34.185>, <4.0219, 0.471, 35.329> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.0746, 9.7869, 33.8229>, 0.3114 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.4725, 9.9666, 5.5743>, <14.1344, 9.5417, 5.5994>, <14.3914, 10.6996, 6.4828> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8249, 8.3865, 5.8195>, 0.2979 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.0069, 2.6675, 12.7183>, <1.6839, 3.5715, 13.4051>, <0.9508, 1.7116, 11.7388> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.1587, 6.3281, 27.1957>, 0.4628 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.8889, 8.0576, 7.0123>, <-12.6935, 7.9553, 6.9598>, <-12.9682, 9.109, 7.5027> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.8645, 4.3356, 16.0358>, 0.3247 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.9221, 9.1059, 5.8071>, <16.8571, 9.9126, 6.8086>, <15.9038, 9.9713, 5.2518> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.4586, 1.9925, 12.0031>, 0.2818 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.9394, 8.891, 35.6822>, <-4.9485, 8.8154, 36.0345>, <-3.9965, 9.3424, 36.4106> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.0945, 2.9533, 35.5275>, 0.2918 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3432, 3.954, 23.9387>, <15.3538, 3.4156, 24.8059>, <14.1881, 4.2073, 23.3325> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.0361, 4.3633, 26.8553>, 0.2934 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.4219, 2.7863, 31.5111>, <-3.3923, 3.168, 31.26>, <-1.3987, 2.8656, 31.0388> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.572, 0.9825, 35.3615>, 0.4509 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.2072, 5.8629, 35.246>, <6.8615, 6.5394, 34.5166>, <6.3346, 5.1238, 34.9155> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.8204, 7.9536, 12.9165>, 0.4033 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.354, 3.5215, 30.4058>, <13.034, 2.9598, 30.4233>, <12.8858, 2.939, 30.4518> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.9839, 2.4715, 17.2613>, 0.3853 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.7373, 8.4841, 35.2274>, <1.6754, 8.506, 35.138>, <3.4781, 7.7339, 35.95> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.504, 9.9783, 24.0693>, 0.3965 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.8859, 1.3852, 8.4262>, <-15.32, 2.0241, 8.5598>, <-14.5035, 1.167, 8.4519> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.1994, 4.3911, 25.7115>, 0.3214 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.3627, 8.1645, 10.7663>, <9.2987, 8.0805, 10.7776>, <8.2835, 8.6661, 10.3274> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.4981, 0.8963, 5.8399>, 0.4521 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.7508, 2.4995, 9.6609>, <15.155, 1.9662, 10.1344>, <14.8914, 2.3746, 9.5021> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.1345, 4.5627, 18.612>, 0.3667 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.0275, 0.6644, 22.4177>, <15.8133, 1.4624, 21.9867>, <14.2817, 0.009, 21.4307> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.5622, 3.68, 12.8284>, 0.2912 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.1489, 7.1544, 28.1939>, <5.4961, 6.1181, 27.9551>, <6.2157, 7.2911, 28.8556> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.5548, 7.0108, 11.2153>, 0.4055 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.7287, 6.59, 22.8969>, <13.8002, 7.2997, 23.2275>, <12.6676, 5.589, 23.7973> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.6385, 4.0402, 4.2996>, 0.3108 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.0927, 5.5364, 7.8294>, <-10.5242, 4.4373, 8.4955>, <-11.7476, 4.69, 8.6374> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.4576, 0.3546, 17.6063>, 0.4344 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.2793, 8.8214, 24.1101>, <6.3049, 8.5752, 24.5419>, <5.7537, 9.4735, 24.6522> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.8928, 9.1919, 33.2392>, 0.4497 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.0645, 6.8407, 31.2739>, <-8.7391, 6.6668, 31.2213>, <-7.4895, 6.4619, 31.243> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.1783, 4.1087, 28.2691>, 0.4457 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.1991, 8.5857, 5.2218>, <8.9888, 9.208, 5.384>, <8.2044, 7.6706, 5.4817> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.5421, 6.8555, 15.5933>, 0.2734 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.5616, 3.1458, 31.257>, <-13.035, 3.7963, 32.2586>, <-13.1402, 2.4472, 30.4041> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.1347, 9.5407, 7.3142>, 0.3273 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.2911, 3.5264, 10.1628>, <14.7752, 4.4585, 9.9974>, <15.0321, 4.007, 10.2275> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.3182, 5.9458, 15.5611>, 0.4552 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.0797, 8.1887, 35.6008>, <8.1767, 9.2194, 34.5529>, <8.7066, 8.4516, 35.7933> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.3384, 7.5775, 14.7215>, 0.2884 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.1311, 7.0624, 16.6362>, <-5.327, 7.8506, 16.2622>, <-4.844, 7.7963, 17.0073> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.0802, 1.6686, 15.7174>, 0.3955 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.1509, 4.2339, 10.533>, <7.7131, 5.1942, 11.4737>, <6.706, 4.0797, 10.004> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2979, 4.2416, 19.4872>, 0.3005 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.2435, 7.9655, 28.0875>, <-13.1693, 7.8505, 28.884>, <-12.3512, 8.6097, 27.5704> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.5358, 8.225, 35.4001>, 0.2651 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.3502, 7.67, 9.5662>, <10.6057, 8.3562, 10.274>, <11.3207, 7.6603, 8.5161> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.6498, 5.4555, 10.8401>, 0.3636 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.9133, 2.4283, 15.2584>, <-1.2716, 2.2832, 14.5453>, <-2.1421, 2.3181, 14.288> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.3842, 5.8805, 27.2011>, 0.4626 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.3068, 5.917, 11.0501>, <4.2842, 6.9139, 10.0336>, <5.1453, 6.7822, 11.1496> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.2224, 8.2702, 6.7288>, 0.3187 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.4172, 1.8906, 24.8528>, <-10.6646, 2.0378, 25.8651>, <-12.2766, 1.1387, 24.419> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.0087, 7.6832, 5.5579>, 0.4346 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.7289, 7.6676, 26.0325>, <-12.1545, 7.5575, 25.7599>, <-12.8984, 8.5192, 25.0882> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.1755, 9.4772, 23.5594>, 0.3405 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.5867, 5.1554, 29.4985>, <-8.6551, 5.7516, 28.5122>, <-8.3289, 6.1776, 29.0028> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.4858, 5.3805, 33.3469>, 0.4637 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.418, 6.6569, 13.3471>, <9.7949, 5.9374, 13.3077>, <9.1745, 6.7752, 12.3205> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.0886, 1.2326, 10.695>, 0.3996 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.135, 8.2137, 29.5931>, <-7.3771, 9.2552, 29.273>, <-7.4412, 8.2626, 28.6584> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.8815, 2.1887, 14.0382>, 0.4675 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0057, 1.1228, 28.8781>, <-9.116, 0.7008, 27.9612>, <-8.6244, 1.7362, 28.0856> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.2958, 5.5938, 33.5106>, 0.299 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.0125, 6.6033, 7.7828>, <-4.1333, 6.0628, 8.2764>, <-3.8508, 7.0961, 6.7484> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.9528, 9.369, 14.3764>, 0.2685 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.0727, 1.3324, 22.7311>, <5.2605, 2.4249, 22.6289>, <4.6857, 0.6501, 23.4967> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.996, 6.2178, 27.8274>, 0.3547 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.9825, 6.8285, 14.7235>, <-10.852, 7.8888, 15.813>, <-11.9977, 7.2743, 15.6328> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.2818, 6.5656, 29.7083>, 0.2771 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.9541, 8.9732, 23.573>, <1.4472, 8.3199, 23.6705>, <2.1219, 8.5812, 22.7635> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.2741, 3.134, 24.3318>, 0.3194 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.2026, 5.2479, 12.4348>, <-5.1948, 5.5123, 11.6385>, <-4.4396, 6.3067, 12.4335> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.9568, 1.824, 14.9841>, 0.272 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.2932, 5.9881, 27.6824>, <14.2997, 6.1242, 28.3505>, <13.7969, 5.9799, 27.3983> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.1526, 5.0579, 16.1163>, 0.4849 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.5605, 1.6715, 8.9613>, <7.2288, 1.6813, 10.0155>, <6.6891, 0.5748, 8.2881> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.3868, 1.4314, 9.1179>, 0.2975 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.8028, 5.9357, 7.2868>, <14.0089, 5.9318, 7.0225>, <14.7572, 6.1788, 8.2878> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.5588, 2.3946, 17.7597>, 0.4551 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.6421, 3.2905, 23.2119>, <-10.6492, 2.5071, 23.8056>, <-11.1441, 2.8821, 23.8301> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.9985, 4.0714, 32.7952>, 0.328 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.9237, 7.2288, 6.5397>, <11.6391, 7.706, 5.9371>, <10.9111, 7.9505, 5.6099> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.8802, 6.5606, 14.3961>, 0.3526 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.9363, 6.8581, 19.7543>, <-14.7144, 5.9192, 19.7611>, <-15.767, 6.2193, 19.0355> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.467, 1.8542, 5.9737>, 0.3525 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.8728, 9.1157, 18.0268>, <-2.0261, 8.017, 17.2684>, <-2.0417, 8.2567, 19.071> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.5422, 3.5801, 10.003>, 0.3659 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.295, 7.4425, 31.9994>, <12.2623, 6.3978, 30.9812>, <13.9241, 8.0819, 32.1464> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.788, 9.4477, 5.2318>, 0.3608 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.449, 5.2506, 29.967>, <-4.9941, 5.1954, 29.3074>, <-5.4921, 4.5486, 30.9163> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2351, 3.8466, 33.671>, 0.3142 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.2541, 1.4552, 34.6141>, <-4.0733, 2.0508, 33.7605>, <-4.8203, 0.9864, 33.7762> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.9079, 3.1779, 20.77>, 0.4495 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.447, 4.9466, 18.3087>, <0.8044, 5.8083, 17.8146>, <1.3995, 5.9678, 18.2156> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.8148, 7.8321, 32.8964>, 0.4513 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.6642, 2.2124, 30.1595>, <-14.836, 2.1085, 29.1779>, <-14.6769, 1.2238, 29.6391> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.7819, 9.3626, 20.2837>, 0.3519 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.5448, 1.8267, 34.7018>, <-9.4477, 1.546, 33.9916>, <-10.3778, 1.3113, 34.7297> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.0282, 5.5447, 27.9729>, 0.3083 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.7691, 1.8747, 26.8566>, <-8.6137, 1.1635, 27.2139>, <-8.31, 0.8124, 27.0789> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.3624, 9.9891, 8.0757>, 0.4788 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.0061, 3.4883, 8.8569>, <-13.9984, 2.9225, 9.8666>, <-13.3663, 3.8821, 8.4189> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.8978, 2.3161, 27.3363>, 0.3865 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.205, 2.2417, 10.0377>, <4.2248, 1.3297, 9.5569>, <5.2297, 2.7529, 9.0282> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.1227, 2.7003, 20.6868>, 0.466 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.0926, 0.3895, 4.0842>, <1.0999, 0.175, 4.6223>, <1.7099, 1.0214, 3.6343> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.2216, 7.9249, 4.2497>, 0.4585 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.0408, 5.6013, 27.2488>, <-16.0332, 6.0207, 27.6307>, <-15.1341, 4.9038, 26.2493> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.5394, 7.4239, 18.9783>, 0.3619 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.2278, 7.1412, 7.8374>, <-8.3892, 8.0424, 8.1695>, <-9.7044, 8.019, 8.0406> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.3397, 1.3589, 24.4973>, 0.2759 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.928, 1.6631, 14.1244>, <5.5513, 2.6128, 14.9465>, <5.2976, 2.5625, 14.2319> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.2393, 9.0196, 7.0063>, 0.3877 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.6088, 0.4772, 18.8673>, <4.246, 0.3564, 19.4213>, <2.9569, 0.007, 19.4289> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.8261, 0.5746, 18.7854>, 0.3625 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.2431, 8.588, 11.061>, <-15.3117, 9.3351, 12.1358>, <-14.812, 7.6157, 11.9834> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.2014, 8.038, 16.1828>, 0.2524 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.5996, 3.3539, 19.1216>, <-13.536, 4.1319, 19.084>, <-14.8463, 2.8649, 19.7883> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.2756, 4.6516, 18.3309>, 0.4512 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.9606, 9.4807, 17.3737>, <-8.2294, 10.2794, 17.9435>, <-7.9359, 9.3914, 16.8858> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.586, 1.7368, 25.1276>, 0.2584 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.1161, 0.3353, 33.8096>, <-2.878, 0.0411, 34.1012>, <-1.1671, -0.424, 33.193> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.4088, 3.6467, 7.6511>, 0.2502 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9398, 0.3818, 30.0259>, <-13.5002, 0.2313, 30.9417>, <-13.9225, -0.1371, 29.2451> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.3362, 9.1884, 27.268>, 0.4609 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.2347, 6.0298, 25.0809>, <15.7266, 5.3419, 25.3904>, <14.4916, 6.3969, 25.4229> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.8462, 7.5631, 8.8441>, 0.2544 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.8017, 3.4943, 12.1776>, <-6.3681, 2.936, 12.7507>, <-6.3026, 3.6007, 12.8637> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.7228, 9.7061, 31.6525>, 0.4107 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.6089, 4.4917, 11.5474>, <12.1445, 3.8505, 11.3437>, <11.6432, 4.8958, 11.8568> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.4256, 1.3348, 14.6878>, 0.2572 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.7041, 8.3657, 34.7044>, <-2.2473, 8.7216, 34.214>, <-1.6503, 7.8996, 34.9579> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.0743, 8.7007, 29.5985>, 0.3302 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.2728, 7.8629, 15.4128>, <5.8635, 7.8402, 15.9599>, <6.6442, 7.0068, 16.4367> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.5492, 7.0283, 31.6603>, 0.4574 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.2897, 6.3166, 33.4972>, <-10.3958, 6.1564, 33.0523>, <-10.7772, 6.6052, 33.3634> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.5658, 7.5302, 26.7019>, 0.4121 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.1074, 6.4478, 29.2494>, <-10.3502, 5.6634, 28.374>, <-9.4181, 5.8991, 29.702> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.7088, 7.2553, 12.5197>, 0.3727 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.9189, 3.0261, 24.7562>, <12.193, 3.0992, 23.7087>, <12.8748, 2.385, 25.6524> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2887, 5.9202, 24.3928>, 0.3573 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.3399, 8.9557, 7.4989>, <1.0894, 8.2723, 7.7845>, <1.4686, 8.6975, 6.4086> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.0803, 7.1064, 29.361>, 0.2835 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.4546, 4.4574, 29.6498>, <10.5998, 3.473, 29.5824>, <10.921, 4.8129, 30.4753> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.7538, 3.063, 19.6249>, 0.4939 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.0993, 6.3509, 13.5521>, <-11.5477, 5.4911, 13.6943>, <-11.0598, 5.2749, 14.5711> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.5131, 5.141, 24.0992>, 0.4325 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.6054, 2.3838, 20.6181>, <15.6724, 1.7241, 20.3092>, <15.7105, 2.2209, 20.759> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.8956, 4.9695, 29.4483>, 0.4156 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.055, 8.2019, 21.7929>, <2.1207, 7.2378, 20.806>, <2.8772, 7.1952, 21.0885> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.4327, 1.6233, 4.109>, 0.3086 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.7182, 6.1726, 4.2518>, <4.5, 6.089, 4.3878>, <4.3371, 5.9964, 3.298> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.1662, 5.491, 9.114>, 0.4999 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.0257, 9.5423, 15.2768>, <3.9182, 9.1114, 16.193>, <3.8714, 9.9765, 16.1153> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.3064, 5.3756, 12.2832>, 0.3404 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.8976, 8.0484, 30.0881>, <-15.2665, 7.1528, 30.1409>, <-15.6771, 7.9274, 30.1879> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.7226, 0.6626, 16.0221>, 0.4961 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.9206, 1.5348, 15.741>, <-8.8071, 0.7375, 15.3342>, <-7.6886, 0.9991, 14.8143> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.3094, 1.0432, 35.0524>, 0.3303 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.5638, 2.7014, 30.819>, <-10.4881, 3.0017, 30.3395>, <-10.9076, 1.9009, 30.4168> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8423, 6.0043, 7.2265>, 0.3054 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.9122, 2.7966, 23.4277>, <-11.1066, 3.8073, 22.595>, <-11.3328, 2.5552, 22.3566> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.4652, 4.4242, 4.9403>, 0.2649 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.7662, 9.1819, 31.315>, <-6.8296, 10.1402, 31.6928>, <-5.9385, 8.095, 31.7858> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.8127, 7.5467, 15.3678>, 0.4477 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.8542, 4.4746, 11.7326>, <-7.7399, 4.6264, 12.3959>, <-6.8166, 5.2634, 11.0143> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.906, 8.2342, 8.0104>, 0.3596 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.6617, 7.3403, 5.5219>, <-14.6654, 7.2004, 4.9952>, <-15.9617, 8.0628, 4.9117> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.5974, 8.4914, 16.8123>, 0.468 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.0675, 4.4958, 21.9706>, <13.9784, 3.5294, 21.7693>, <14.048, 4.2017, 22.3942> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.208, 5.2389, 35.0899>, 0.3692 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.4377, 2.0827, 33.6957>, <-8.1803, 1.0125, 33.7225>, <-6.5973, 1.2271, 33.6105> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.1197, 0.9731, 20.4292>, 0.26 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.6313, 2.4267, 22.5833>, <-2.7579, 1.8792, 23.3047>, <-3.3346, 2.1819, 23.0993> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3666, 5.4216, 32.9401>, 0.4476 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.5017, 9.7278, 35.598>, <2.4628, 8.8793, 35.8667>, <2.2445, 8.6921, 34.8087> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.1871, 4.6211, 7.848>, 0.4339 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.8693, 6.1039, 8.8943>, <7.7887, 7.0794, 8.9584>, <8.5194, 5.8542, 9.8323> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.0471, 6.9451, 27.5715>, 0.4454 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.2081, 4.6261, 30.1772>, <5.9837, 4.1909, 30.4732>, <5.4292, 5.162, 30.9138> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.4438, 0.4174, 20.1897>, 0.4934 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.3366, 6.2127, 26.0481>, <0.5343, 5.6518, 25.892>, <1.3526, 5.3201, 26.5961> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.9086, 7.3453, 4.6843>, 0.3768 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.8094, 5.2369, 32.9204>, <5.1055, 4.8769, 33.2947>, <5.8599, 5.9439, 32.2419> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.4969, 3.4962, 10.1768>, 0.4377 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.6165, 3.0356, 25.0517>, <0.7932, 3.982, 24.1467>, <-0.4002, 2.0038, 24.8575> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.368, 0.6374, 27.7464>, 0.3878 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.677, 8.4223, 14.466>, <-4.7607, 8.0143, 14.8824>, <-6.4405, 8.0386, 15.0735> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.0296, 3.9, 32.1782>, 0.2752 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.5154, 4.7367, 23.8667>, <-9.0538, 4.2952, 24.7904>, <-8.9195, 3.9166, 24.7259> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3631, 5.2645, 34.5011>, 0.3048 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.1837, 9.601, 34.2219>, <-0.6516, 8.9338, 35.2843>, <-0.1601, 9.2821, 33.1408> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.0373, 5.3898, 32.1555>, 0.2927 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.0224, 5.0351, 24.2834>, <-1.7301, 4.8938, 24.1311>, <-2.729, 6.0082, 25.0449> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.1975, 0.84, 23.7299>, 0.4988 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.2785, 7.9772, 20.6432>, <-11.864, 8.5908, 21.4077>, <-11.5065, 7.3455, 20.2652> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.522, 8.5791, 6.6314>, 0.342 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.249, 6.819, 4.8391>, <4.785, 5.757, 4.51>, <4.5218, 6.647, 5.5816> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.7256, 7.1751, 31.8743>, 0.2644 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.5202, 0.419, 25.4764>, <8.3381, 1.4308, 25.4043>, <7.4769, -0.0901, 26.0089> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.4244, 5.5007, 34.7068>, 0.3362 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.9767, 5.9082, 32.3215>, <-2.9299, 5.2671, 33.0129>, <-2.6459, 4.9933, 33.3194> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.4052, 8.8114, 29.655>, 0.4395 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.1682, 6.0674, 22.6862>, <7.4357, 6.077, 22.0506>, <7.29, 6.6653, 23.6138> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.349, 5.8148, 27.8118>, 0.4207 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.4973, 7.7493, 23.4338>, <-8.4519, 7.676, 22.7976>, <-7.6567, 8.8219, 23.4059> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.1292, 3.7337, 20.1051>, 0.484 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.5394, 1.2155, 7.9355>, <13.6159, 1.248, 7.204>, <14.429, 1.6207, 6.9088> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.4716, 9.3884, 6.2783>, 0.3515 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.1156, 1.5744, 25.9754>, <10.6318, 1.865, 26.773>, <11.4669, 1.3028, 26.8514> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.5333, 9.9979, 17.4674>, 0.4429 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.8205, 3.6657, 19.3959>, <5.0975, 2.6629, 18.5038>, <5.6423, 4.4067, 18.5171> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.4852, 6.3277, 29.9826>, 0.3044 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.7721, 9.5413, 5.4258>, <1.4422, 9.0536, 6.5207>, <1.2502, 9.7651, 6.2245> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.9252, 2.2049, 25.1854>, 0.3058 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.1974, 2.3529, 27.3223>, <3.4796, 2.9572, 28.1493>, <3.2829, 2.7945, 28.3207> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4607, 5.3739, 32.2081>, 0.355 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.3277, 2.3304, 28.0987>, <2.8323, 1.7983, 28.1486>, <2.5617, 1.9275, 27.0152> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.9522, 3.6664, 28.7513>, 0.4749 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.6709, 4.5773, 30.2314>, <-14.8388, 3.5137, 29.9026>, <-15.8344, 4.7847, 29.7791> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.3743, 8.001, 13.5386>, 0.2909 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.265, 3.1925, 20.0668>, <-1.1074, 3.2607, 20.0653>, <-0.6046, 2.3899, 20.6361> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.9219, 1.5733, 17.4517>, 0.2922 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.0121, 7.2192, 23.6808>, <11.8015, 7.2385, 24.4326>, <11.4458, 7.3418, 22.8878> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.5786, 6.5174, 35.9958>, 0.4466 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.1052, 7.0444, 25.8369>, <-7.1782, 8.1279, 24.7757>, <-6.9991, 6.9224, 26.8874> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.5461, 6.9691, 6.0874>, 0.3394 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.0928, 9.1728, 23.5497>, <12.4318, 8.4958, 22.8065>, <12.4645, 8.4912, 23.5475> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.6458, 5.599, 26.7929>, 0.464 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.5, 7.9779, 6.2866>, <-11.8397, 9.0113, 7.1896>, <-13.2174, 9.0709, 6.1137> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.2965, 7.4889, 9.5212>, 0.4215 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.9068, 9.5408, 7.3817>, <-3.9195, 9.1837, 6.5593>, <-3.8959, 10.372, 7.6162> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.6759, 5.6082, 29.9807>, 0.4863 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.1968, 6.4205, 31.6571>, <0.3269, 6.6559, 31.7135>, <-0.3305, 6.9944, 32.7138> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.5971, 7.2228, 11.4413>, 0.2847 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.8285, 3.1299, 30.7524>, <-6.7816, 3.5864, 31.7906>, <-8.9063, 3.3674, 31.7922> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.4225, 8.2998, 18.9208>, 0.361 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.1672, 3.3343, 28.4249>, <14.1309, 3.0116, 27.6234>, <12.441, 3.1812, 29.1199> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.2342, 3.836, 6.0081>, 0.3392 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.9444, 1.0924, 18.7847>, <9.2564, 1.9268, 18.5629>, <7.9409, 1.537, 19.8439> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.856, 9.1284, 24.9254>, 0.4191 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.772, 7.3033, 6.6583>, <5.8666, 7.2975, 6.8167>, <6.1816, 7.2183, 6.3239> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.2443, 3.5046, 35.0832>, 0.4842 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3543, 7.7177, 35.8383>, <13.5311, 6.6463, 35.7739>, <13.6797, 7.9696, 35.4183> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.2932, 4.2675, 29.559>, 0.3815 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.1696, 8.4136, 32.9957>, <9.8919, 9.4673, 33.8539>, <9.8995, 8.7395, 32.4886> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.2133, 3.8453, 20.5218>, 0.4413 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.8274, 4.8036, 9.0567>, <-10.4356, 4.3145, 8.4535>, <-9.9479, 4.0777, 8.2446> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.9541, 8.1757, 4.0062>, 0.388 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.1381, 4.512, 13.6632>, <-9.1299, 5.3066, 13.3702>, <-8.6199, 4.7146, 14.2184> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.0459, 9.4958, 14.5395>, 0.3234 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.8837, 8.3871, 5.8625>, <12.4883, 8.2046, 6.563>, <12.217, 9.0898, 5.8528> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2858, 7.9106, 4.5617>, 0.3557 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.8964, 4.2095, 5.9816>, <6.8637, 4.6068, 5.8887>, <7.84, 3.1883, 6.0775> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.2889, 5.3893, 31.4465>, 0.3801 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.3969, 4.5844, 11.6463>, <-13.741, 4.8062, 10.8521>, <-14.3475, 3.6733, 11.4825> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.6614, 8.6576, 22.7097>, 0.3309 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.0126, 3.7239, 15.5915>, <-12.1631, 4.1986, 15.7529>, <-13.5139, 3.6955, 14.6118> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.8471, 8.3272, 19.0748>, 0.4896 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.3372, 7.651, 19.8017>, <8.4381, 7.2843, 19.8399>, <8.5063, 6.8724, 20.4959> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.8703, 7.8006, 7.4125>, 0.2526 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.0975, 6.6883, 30.1604>, <8.9994, 7.4532, 29.5369>, <10.1549, 7.5981, 30.4433> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.5614, 7.3289, 12.0012>, 0.3935 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.3011, 4.5196, 21.9152>, <11.5836, 5.2683, 20.9128>, <11.9124, 5.0721, 21.0832> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.4507, 2.9904, 24.1354>, 0.3264 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.9437, 7.3474, 22.6136>, <-2.5689, 7.192, 22.0457>, <-3.8009, 6.4634, 22.0542> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.7793, 7.8068, 19.2059>, 0.424 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.1637, 4.4665, 13.3256>, <12.4467, 4.6679, 13.5708>, <13.8492, 3.9403, 13.7775> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.4229, 4.2495, 35.793>, 0.3208 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.4313, 0.3779, 5.9624>, <-14.6792, -0.1473, 5.4978>, <-16.4095, 0.5679, 6.6433> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.0666, 3.7041, 18.082>, 0.425 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.0008, 6.3045, 34.4245>, <-2.4842, 6.3006, 34.9882>, <-1.9857, 6.8536, 34.6356> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.5949, 0.7669, 23.2046>, 0.2595 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.5019, 3.8532, 19.587>, <5.5492, 4.2633, 20.4498>, <4.0011, 4.0187, 18.8133> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.3669, 7.3333, 12.7467>, 0.2558 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.3772, 5.4549, 8.9744>, <6.3563, 5.2823, 8.1651>, <4.6658, 6.0182, 9.9098> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.4975, 7.8692, 4.8071>, 0.2685 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.6184, 6.895, 23.3589>, <8.0035, 7.542, 24.2997>, <8.1018, 7.2675, 24.0171> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.3285, 1.0846, 5.3846>, 0.3088 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.5681, 6.6199, 23.3788>, <-10.6356, 7.7096, 23.8391>, <-11.3279, 6.8491, 23.1927> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.4501, 5.4766, 9.2757>, 0.4473 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.0471, 3.4543, 9.2723>, <-1.2476, 2.4858, 10.3301>, <-2.1302, 3.9102, 9.9437> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.0126, 0.6264, 6.884>, 0.4028 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0935, 1.1194, 13.2434>, <-8.6327, 2.152, 14.2621>, <-9.1505, 0.3199, 13.5762> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8088, 8.6622, 18.3623>, 0.3984 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.1839, 2.7144, 12.2823>, <-11.2208, 2.2141, 12.2775>, <-10.8023, 3.6417, 13.35> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.1063, 9.8238, 15.3093>, 0.3629 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.9248, 2.1713, 11.7254>, <-8.351, 1.918, 10.943>, <-7.8985, 2.1223, 11.6845> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.6538, 1.3902, 12.6659>, 0.4205 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0654, 0.5539, 34.8318>, <-9.1949, 0.7978, 34.25>, <-10.0489, -0.3638, 35.321> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.7714, 5.027, 35.7853>, 0.3342 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.8991, 7.5488, 18.0724>, <-15.1536, 7.4486, 18.1741>, <-15.9737, 8.4356, 17.7476> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.0248, 5.215, 34.2064>, 0.4306 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.4785, 4.3111, 27.0774>, <-10.6304, 3.3126, 26.3311>, <-11.2947, 3.3722, 26.1732> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.497, 1.1825, 33.146>, 0.29 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.7937, 2.2393, 30.4102>, <14.8377, 1.3738, 30.0033>, <15.3839, 1.8873, 30.9097> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8096, 7.4441, 20.5787>, 0.3753 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.1014, 7.7018, 21.1085>, <4.608, 7.0198, 21.313>, <3.4959, 6.7778, 20.8701> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2287, 3.8487, 17.2376>, 0.3049 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.1078, 4.9147, 8.2431>, <-0.3867, 4.5385, 7.3633>, <-1.1668, 4.4359, 8.3666> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2864, 1.6952, 20.1211>, 0.3047 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.6949, 1.0296, 32.4833>, <-0.1824, 0.0644, 32.7539>, <1.1302, 0.7664, 33.1016> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.9465, 9.0149, 14.0412>, 0.3524 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.1071, 2.5161, 33.2899>, <-12.7278, 3.098, 33.3137>, <-12.2864, 2.0134, 32.422> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.3882, 5.1863, 11.9378>, 0.368 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.5003, 7.5269, 18.1867>, <9.5687, 7.2173, 18.6773>, <7.7146, 6.5238, 18.7647> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.6678, 1.084, 27.8167>, 0.4307 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.1134, 4.2019, 12.1809>, <7.5119, 3.2036, 11.6812>, <7.4817, 3.9793, 12.9891> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.5214, 8.8736, 10.7713>, 0.317 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.5109, 0.4592, 18.6478>, <-9.0682, 0.4336, 18.7742>, <-7.8575, 1.3199, 17.6649> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.9172, 4.2341, 4.2459>, 0.348 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.9218, 2.5243, 33.2004>, <-10.2411, 1.7862, 34.1796>, <-11.8316, 3.246, 33.9765> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.8355, 6.1689, 4.6275>, 0.3904 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.634, 1.3389, 30.734>, <-10.2008, 0.4783, 30.4572>, <-10.4495, 0.8194, 30.927> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.6154, 2.1957, 16.0889>, 0.2906 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.527, 0.7296, 17.6646>, <-7.3848, 0.2887, 17.4484>, <-7.5787, 1.6895, 18.4265> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.0708, 0.5213, 26.7115>, 0.2612 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.8775, 7.3219, 32.6717>, <-13.7905, 6.6528, 32.7972>, <-14.3354, 7.6719, 32.4328> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.9234, 6.8989, 5.1451>, 0.477 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.8205, 5.8445, 28.6812>, <9.8529, 4.9517, 29.3508>, <8.9956, 6.1431, 28.1509> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.7865, 2.7984, 16.6393>, 0.2737 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.947, 5.7147, 32.6239>, <10.2807, 6.3509, 31.5799>, <10.1276, 5.9459, 33.3051> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.5982, 8.7478, 29.3435>, 0.2995 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.314, 2.2518, 29.9415>, <-2.8291, 3.0007, 30.6032>, <-2.13, 2.4395, 30.1762> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.834, 2.0539, 17.0473>, 0.3027 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.4667, 1.8001, 10.1854>, <-5.6459, 2.0663, 10.6911>, <-6.209, 1.549, 9.1889> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.6281, 1.0898, 35.5684>, 0.2521 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.6273, 2.9969, 34.8565>, <1.6142, 3.1749, 33.7677>, <1.5531, 3.3044, 34.7089> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.0625, 4.9806, 10.6245>, 0.4342 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.8628, 6.0136, 6.3406>, <10.0878, 6.9624, 6.5102>, <10.5739, 6.9153, 6.1567> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.5033, 0.6549, 21.356>, 0.4121 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.7391, 1.7462, 13.7486>, <-7.4626, 1.1611, 14.296>, <-7.4738, 2.4577, 13.1831> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.0535, 5.7226, 27.2543>, 0.3791 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.6849, 5.0612, 34.4559>, <-14.7472, 5.792, 34.0055>, <-12.8833, 4.4685, 35.4561> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4214, 5.8654, 23.8813>, 0.4166 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.2794, 7.153, 27.9722>, <-12.0369, 7.3975, 27.8746>, <-10.8041, 7.5458, 28.62> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.7227, 8.4191, 27.3529>, 0.2838 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.5068, 4.2865, 14.6642>, <-15.2896, 5.1138, 13.7106>, <-16.5252, 4.3367, 14.5162> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.8356, 8.3569, 12.6833>, 0.278 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.4432, 9.9288, 12.7403>, <0.7162, 9.1902, 11.8598>, <-0.2721, 10.6452, 12.6216> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3056, 0.774, 33.6523>, 0.4833 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.5663, 2.0569, 26.526>, <-15.9708, 2.7855, 27.1646>, <-16.1964, 2.6452, 25.6261> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.451, 8.1175, 33.359>, 0.3974 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.3791, 1.8744, 5.0892>, <-9.8854, 1.9769, 5.903>, <-9.2502, 1.4442, 4.6014> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.0583, 4.7559, 17.5786>, 0.4428 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.8975, 0.7736, 32.1376>, <12.4668, 0.5213, 32.4527>, <13.7584, 0.8879, 33.1755> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.1971, 1.3461, 6.9898>, 0.2812 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.1849, 3.0542, 11.8231>, <-11.9685, 2.272, 12.2327>, <-12.1243, 3.1678, 12.7397> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5065, 2.0293, 14.0363>, 0.4964 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.7748, 8.2033, 21.8836>, <-15.6622, 7.9635, 22.425>, <-15.7387, 7.8232, 21.497> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.5961, 8.7663, 20.3401>, 0.3846 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.1373, 2.0023, 16.4332>, <12.7173, 2.4881, 16.2784>, <12.7619, 0.9544, 16.3986> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.0008, 0.6624, 9.8111>, 0.4539 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.766, 2.8047, 7.8148>, <10.7454, 3.149, 7.3437>, <9.1677, 3.2995, 7.8539> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.6951, 0.9033, 34.9051>, 0.462 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.949, 2.8878, 11.8948>, <-11.938, 3.4279, 12.8617>, <-10.9165, 2.4615, 11.7544> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.586, 1.5532, 31.9639>, 0.3012 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.1752, 6.3702, 21.1636>, <4.215, 7.4198, 22.138>, <3.672, 5.7272, 20.1708> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.459, 9.3627, 28.6623>, 0.4368 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.7358, 4.4464, 35.9002>, <-15.5221, 5.4385, 36.6533>, <-15.1312, 4.1767, 35.3694> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.4727, 5.7187, 11.493>, 0.2588 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.9026, 2.1481, 30.7897>, <10.5687, 1.9538, 31.8854>, <10.4203, 3.1352, 31.5869> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.4425, 2.8213, 32.9123>, 0.3772 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.3298, 3.7607, 26.4919>, <2.477, 4.2009, 26.2655>, <3.3746, 3.367, 26.9405> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.1711, 3.3148, 24.1979>, 0.469 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.0207, 6.8358, 10.3797>, <-1.4478, 6.942, 10.6088>, <-0.6621, 6.8043, 9.616> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.9926, 1.3914, 35.8793>, 0.3306 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.5162, 5.7469, 23.219>, <-11.6025, 6.7338, 23.4198>, <-11.2264, 5.8233, 23.0873> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.929, 9.5415, 9.0843>, 0.2624 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.262, 9.7718, 30.007>, <-13.882, 10.8378, 29.9307>, <-13.8889, 10.7248, 29.7125> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.72, 6.4218, 8.7679>, 0.2719 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.9034, 7.2447, 5.8418>, <3.7795, 7.2261, 4.7854>, <3.4867, 6.4801, 5.403> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.7477, 2.46, 12.807>, 0.3754 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.6149, 9.9847, 18.1882>, <-6.1919, 9.5104, 17.3916>, <-6.0235, 9.8006, 17.346> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.6412, 3.5895, 18.7588>, 0.4287 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9754, 3.8069, 27.2695>, <4.2978, 4.6094, 27.1043>, <4.4711, 3.4134, 27.8298> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.1647, 9.8458, 24.5524>, 0.3706 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.3751, 6.6111, 15.8539>, <6.2108, 6.7779, 15.6526>, <5.1596, 6.5837, 15.7812> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.8052, 2.3941, 24.9534>, 0.4956 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.6788, 0.605, 21.8217>, <-2.4894, 0.1391, 21.8005>, <-2.2967, 1.5846, 21.5724> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.2839, 6.0471, 31.4204>, 0.4136 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.3152, 3.1554, 21.6832>, <6.3233, 3.2387, 21.2121>, <6.2457, 3.4946, 21.2184> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.1614, 1.0254, 13.5618>, 0.4084 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.2302, 0.6205, 28.057>, <4.8667, 0.5172, 27.7989>, <4.9138, 1.3963, 27.1672> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.5134, 0.353, 33.7686>, 0.4515 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.6649, 1.1596, 23.0331>, <10.8704, 0.279, 22.1928>, <11.1561, 0.8271, 23.2694> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.389, 7.2111, 19.6572>, 0.4087 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.1893, 8.6207, 31.3244>, <-5.9818, 8.2497, 32.237>, <-5.924, 9.4041, 32.4163> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.7762, 0.5169, 23.1412>, 0.2839 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.771, 9.0667, 32.2226>, <12.1555, 9.1883, 32.8575>, <11.7241, 9.6805, 32.5072> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.709, 1.0032, 18.6031>, 0.2512 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.427, 5.8431, 22.8434>, <-16.2, 6.03, 23.731>, <-14.7426, 5.18, 23.218> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.178, 4.4793, 8.3107>, 0.4808 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.1861, 8.8253, 10.2172>, <0.2791, 8.3694, 11.1035>, <-0.4922, 9.1596, 9.1242> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.833, 1.502, 4.7888>, 0.3378 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.3153, 1.5804, 15.5294>, <3.4414, 0.7817, 15.7495>, <3.7539, 0.8889, 14.5045> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.4922, 6.3965, 7.6137>, 0.405 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.9807, 1.9763, 28.7854>, <-12.9014, 2.5633, 29.7255>, <-12.475, 2.7739, 28.7515> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.1894, 6.1859, 10.5931>, 0.4602 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9097, 4.6785, 5.9342>, <-13.6314, 3.8039, 6.6247>, <-13.0231, 5.2173, 6.4857> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.8185, 0.6673, 30.1725>, 0.447 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.9768, 3.2191, 11.9843>, <-9.2441, 2.1364, 11.8505>, <-7.9584, 3.0009, 12.9164> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.2869, 0.7862, 4.5232>, 0.4516 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.3133, 7.2916, 20.5804>, <0.5165, 6.4552, 21.3016>, <-0.9153, 6.2261, 20.2215> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.3374, 4.2609, 22.7485>, 0.2999 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.4421, 4.8536, 22.3605>, <-13.4968, 5.2711, 22.4715>, <-12.526, 3.8835, 21.6336> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3987, 8.4542, 34.261>, 0.2808 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.5364, 1.4811, 11.6216>, <-1.3128, 0.9131, 11.0582>, <0.4954, 0.7745, 10.5434> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.4431, 4.7453, 20.8785>, 0.4019 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3424, 8.3681, 14.5345>, <-13.0517, 9.1689, 13.9908>, <-11.7379, 8.4784, 14.3321> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8665, 4.3987, 33.8775>, 0.4905 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.5355, 1.3625, 17.1698>, <12.1549, 1.3641, 17.8246>, <12.3047, 1.137, 16.9648> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.8933, 3.3993, 26.6035>, 0.3761 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.3645, 4.2695, 30.8668>, <12.463, 4.8042, 30.7461>, <12.3259, 4.1701, 30.6896> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.9001, 2.7428, 12.7588>, 0.2659 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.21, 0.696, 13.7847>, <14.7161, -0.1552, 14.3682>, <15.7139, 0.1858, 14.1811> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8977, 4.8255, 10.5054>, 0.3558 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.5524, 8.5712, 26.6882>, <-10.2209, 8.9558, 27.3918>, <-9.7776, 8.6948, 26.8788> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.9976, 7.3611, 8.818>, 0.3456 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.2361, 6.0442, 16.5287>, <11.0986, 6.2737, 15.7821>, <11.7823, 5.8006, 16.9202> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.0755, 3.2608, 16.9207>, 0.3303 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.0742, 1.1338, 8.1039>, <-9.3174, 1.1776, 7.3625>, <-9.9495, 1.4879, 7.0063> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.4019, 3.1225, 22.3472>, 0.3373 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.1712, 2.5866, 27.6448>, <-12.23, 3.6191, 27.2072>, <-12.4156, 3.369, 26.582> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.645, 9.2784, 24.1104>, 0.2802 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.2214, 4.9382, 25.6655>, <5.2403, 4.5578, 24.6076>, <4.9077, 4.9545, 24.6349> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.0785, 0.4783, 31.3991>, 0.2969 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.4102, 5.8429, 24.3232>, <-12.2961, 6.7418, 25.0192>, <-10.6694, 5.8188, 24.1552> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.276, 7.5779, 25.8194>, 0.4702 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.4523, 3.7342, 34.2351>, <-4.306, 3.3286, 34.5851>, <-4.6345, 4.5786, 33.2061> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.4209, 7.0187, 22.8622>, 0.3082 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.354, 6.322, 31.1777>, <1.6662, 5.7737, 31.4036>, <2.2163, 6.8548, 31.8431> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.4981, 5.1419, 15.0643>, 0.291 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.3314, 6.8801, 9.1463>, <-2.1279, 5.85, 10.077>, <-0.8142, 6.2049, 9.822> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.3033, 2.7644, 29.433>, 0.2801 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3577, 8.3383, 29.9576>, <-12.5409, 8.2378, 30.8237>, <-13.3446, 7.8096, 30.3209> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.9979, 1.29, 7.1465>, 0.3085 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.4475, 4.7581, 27.3004>, <3.4344, 5.762, 26.9793>, <4.4433, 4.6628, 27.9745> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.6701, 1.3845, 27.4628>, 0.3945 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.1866, 5.723, 35.6821>, <-1.0135, 6.025, 35.3311>, <-0.4432, 5.4551, 36.5059> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.1733, 5.0532, 26.7927>, 0.3988 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.3649, 1.4437, 9.1127>, <-5.8799, 0.6033, 8.3607>, <-4.6719, 1.9279, 8.326> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.5803, 7.8304, 10.1914>, 0.3675 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.8413, 8.7699, 12.7829>, <-14.2132, 8.7139, 11.8777>, <-14.847, 8.0952, 13.2028> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.8258, 6.5173, 25.9816>, 0.3481 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.8733, 5.7996, 35.2621>, <-12.0456, 5.1999, 35.2138>, <-12.3282, 4.8508, 34.533> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.8759, 0.3708, 7.1613>, 0.3037 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.9062, 4.1906, 35.0043>, <-9.5166, 4.3981, 34.137>, <-9.1638, 4.2736, 35.9123> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.0442, 4.3134, 4.4216>, 0.2767 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.4497, 4.0059, 26.9713>, <6.3096, 4.6531, 26.5811>, <4.6542, 4.0865, 27.8461> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.8358, 9.5844, 19.6369>, 0.4576 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.7455, 7.3755, 18.7121>, <-15.7644, 7.052, 19.3277>, <-14.1749, 6.5221, 17.7107> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.5604, 6.4564, 15.7997>, 0.2887 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.5257, 9.7832, 32.0806>, <12.5696, 9.6661, 32.7554>, <12.0953, 9.0658, 32.609> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.8664, 9.4597, 17.6326>, 0.3059 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.7126, 9.865, 18.9189>, <3.0085, 9.0866, 19.7366>, <2.7179, 9.6333, 19.9518> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.2149, 1.9212, 29.8309>, 0.3069 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.2193, 5.2716, 17.4584>, <-10.4713, 5.3716, 16.7822>, <-12.1982, 6.3113, 16.9008> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.1398, 3.4271, 26.6879>, 0.4824 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.6823, 7.7951, 16.7422>, <14.714, 7.2907, 16.9518>, <16.425, 8.1286, 15.85> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.8119, 3.7978, 8.7892>, 0.4467 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.5414, 1.1584, 5.3219>, <-10.4777, 2.2155, 4.5471>, <-10.4847, 0.7517, 5.4088> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.1243, 7.4541, 19.8071>, 0.4987 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.9951, 3.5879, 20.1658>, <16.2896, 4.3836, 20.6221>, <17.045, 3.9741, 20.116> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.7406, 9.0354, 33.6127>, 0.4791 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.4747, 0.5406, 24.8247>, <-7.3396, -0.3567, 25.2742>, <-7.7229, 0.8848, 24.267> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.5685, 7.0464, 24.0126>, 0.2539 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.2755, 4.8739, 20.8812>, <8.3684, 4.1069, 20.5511>, <6.9017, 5.1476, 20.9627> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.1883, 7.3878, 24.8264>, 0.4953 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.8308, 4.0447, 10.7962>, <13.7688, 4.5905, 10.1107>, <14.7782, 3.7098, 11.4432> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4119, 1.3403, 25.7428>, 0.2967 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.8408, 0.7687, 12.6439>, <-3.7637, 0.2959, 13.294>, <-4.9773, 1.446, 13.1252> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.6612, 9.5545, 29.437>, 0.2794 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.2292, 8.3382, 6.8027>, <9.154, 7.4102, 7.7784>, <10.6873, 8.1544, 6.1819> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.7807, 1.84, 4.8555>, 0.3832 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.9521, 1.7266, 10.9827>, <-13.5389, 2.3046, 11.0447>, <-14.0437, 1.3091, 10.8809> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8949, 5.1835, 28.607>, 0.4417 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.8636, 0.5315, 5.7279>, <-10.1416, -0.5385, 5.8636>, <-9.4716, 1.1854, 6.8126> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.1767, 7.7658, 25.2804>, 0.4819 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.8051, 0.875, 30.2604>, <13.0021, 0.4325, 29.2639>, <14.6287, 0.3002, 31.3426> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.1076, 4.8224, 4.3232>, 0.267 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.5378, 7.3236, 9.8544>, <7.0771, 8.2347, 10.1389>, <6.6089, 7.3845, 8.9856> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.0293, 8.8216, 27.3949>, 0.2679 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.5507, 1.3491, 25.9857>, <-9.2524, 0.4372, 26.4951>, <-8.1221, 2.383, 26.5818> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.5731, 3.3743, 20.4323>, 0.3232 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.2618, 7.8632, 15.9569>, <-4.5817, 6.7852, 15.391>, <-3.3448, 8.5985, 15.9014> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.146, 1.6003, 20.9783>, 0.4711 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3118, 8.6984, 19.9368>, <14.5797, 7.9303, 20.7346>, <13.7905, 8.354, 20.9434> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.1693, 5.2959, 14.3175>, 0.3526 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.1788, 4.121, 23.2008>, <4.3387, 3.9989, 23.9157>, <5.1952, 3.9281, 22.6317> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.5235, 1.1901, 10.1315>, 0.4566 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.2777, 7.7876, 11.0612>, <15.0101, 7.3651, 11.6431>, <14.1736, 6.9728, 10.486> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.6998, 0.568, 14.1534>, 0.413 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5727, 4.5639, 16.6705>, <-9.4884, 3.8879, 16.9641>, <-8.9885, 4.7903, 15.787> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.3093, 0.5706, 26.8297>, 0.2615 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.6401, 3.5677, 6.2712>, <10.6593, 2.7556, 7.0096>, <11.6215, 3.7817, 7.1523> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.3852, 9.037, 19.0769>, 0.3498 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.9756, 0.9393, 31.1322>, <3.723, 0.6371, 31.9253>, <4.1753, 0.1777, 30.4449> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.8199, 8.0662, 29.8082>, 0.2625 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.2519, 6.4017, 32.1652>, <0.1478, 5.4239, 31.68>, <-0.3418, 6.2537, 31.6884> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.2303, 1.1661, 15.7703>, 0.2934 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.2341, 9.0806, 34.1679>, <-15.3163, 8.3577, 35.1449>, <-14.4683, 9.93, 34.8153> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.9096, 1.4875, 22.2605>, 0.335 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9585, 6.7085, 33.3561>, <-14.7727, 5.8971, 33.2351>, <-13.6434, 7.6574, 34.2158> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.1142, 9.3142, 20.86>, 0.4395 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.6077, 2.872, 23.1003>, <-3.6736, 2.9696, 23.5449>, <-2.1517, 2.7269, 23.2533> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.4055, 9.7272, 13.3615>, 0.3078 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.7838, 1.8824, 7.4974>, <-6.2221, 2.3575, 6.7356>, <-4.78, 1.0147, 7.1642> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.0758, 9.5751, 28.188>, 0.4634 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.7096, 5.8516, 24.1545>, <-0.1388, 6.1014, 24.6675>, <0.0279, 5.5021, 23.1472> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.5675, 9.8076, 20.9086>, 0.3586 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.8268, 1.6721, 29.2535>, <-2.4667, 1.8379, 28.2274>, <-1.8239, 1.5518, 28.3264> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4352, 8.1235, 25.4227>, 0.4938 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.89, 3.4962, 17.091>, <-13.4636, 3.9858, 16.544>, <-13.7734, 4.0512, 16.1736> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.2698, 3.0924, 27.4038>, 0.4968 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.0602, 1.1106, 33.3663>, <1.2508, 2.1391, 32.3085>, <2.4272, 0.7478, 33.5387> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.5497, 7.5283, 19.6283>, 0.4602 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.988, 7.8274, 18.0681>, <-6.3783, 8.2012, 18.5384>, <-5.1074, 8.4701, 18.2271> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.1708, 8.9953, 5.6845>, 0.3349 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.12, 8.383, 34.6259>, <11.2037, 8.2712, 34.89>, <11.8619, 9.2595, 34.861> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.9086, 5.1673, 22.3216>, 0.2727 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.1342, 6.2115, 31.7789>, <2.6446, 5.4946, 31.3623>, <4.2287, 5.1905, 30.8777> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.1729, 7.5421, 8.737>, 0.4752 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.7825, 4.9676, 21.9613>, <-5.2678, 5.7851, 22.22>, <-4.9086, 4.095, 22.9623> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.0905, 6.5168, 25.1987>, 0.2903 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9104, 3.7004, 12.9366>, <5.0971, 4.1773, 12.2438>, <4.6847, 3.2864, 13.6788> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.5199, 9.5788, 33.6131>, 0.4164 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.8217, 2.6769, 29.0226>, <8.6304, 2.4987, 28.672>, <8.1722, 3.008, 29.8534> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.6698, 2.1486, 30.1225>, 0.3169 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.9332, 5.3864, 14.9628>, <13.733, 5.0389, 14.2956>, <14.9789, 4.2916, 14.918> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.028, 6.6708, 27.3975>, 0.4474 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.1223, 7.7329, 32.5297>, <-10.445, 6.9357, 33.4158>, <-10.9461, 7.2447, 31.9827> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.5089, 7.8516, 15.1164>, 0.2721 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.5922, 6.1225, 16.2666>, <5.5287, 6.0403, 16.7069>, <4.5283, 5.1938, 15.2805> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.72, 9.8168, 21.9568>, 0.4119 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.407, 6.1302, 4.324>, <11.7125, 5.6262, 4.4717>, <12.58, 7.1752, 3.5621> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.8303, 6.4703, 4.016>, 0.4248 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.8916, 9.0043, 31.7822>, <-7.7745, 9.1439, 31.2087>, <-7.1877, 9.8432, 32.2401> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.2249, 8.309, 5.7324>, 0.2849 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.833, 5.1306, 29.4611>, <16.195, 4.9556, 28.4972>, <16.6097, 4.0397, 29.2517> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.0628, 6.0073, 35.0895>, 0.461 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.9433, 2.5153, 25.4631>, <1.0373, 2.9902, 26.1846>, <1.2023, 1.9394, 26.2223> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.2971, 3.0179, 15.1196>, 0.3242 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.9342, 4.1012, 14.8407>, <6.9788, 3.3444, 15.9387>, <7.362, 5.0172, 15.3529> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.6597, 1.4476, 19.3387>, 0.4107 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.9046, 2.6269, 32.2157>, <-12.9554, 2.2443, 32.5386>, <-13.4575, 2.3103, 31.5612> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.6228, 9.8636, 33.007>, 0.4219 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.9834, 4.8102, 16.7775>, <3.5725, 5.3804, 17.6075>, <3.5351, 5.2371, 16.0606> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.02, 8.4191, 12.3542>, 0.3859 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.9228, 0.5029, 17.281>, <-8.4732, 0.1963, 16.4442>, <-8.2525, -0.0046, 17.9997> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.3398, 4.0797, 11.8328>, 0.3215 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.0373, 2.2344, 5.5694>, <0.4693, 1.9601, 5.0772>, <1.7814, 1.3823, 4.8592> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.7476, 7.7706, 32.501>, 0.4082 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.6039, 9.1161, 29.3603>, <-7.3361, 9.6113, 29.3054>, <-7.3085, 9.8533, 29.4419> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.4763, 7.66, 23.0431>, 0.3469 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.499, 6.3732, 34.53>, <10.5338, 6.4108, 33.6528>, <9.6349, 5.6339, 33.8429> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.557, 8.5327, 4.8679>, 0.3901 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.8544, 3.5215, 30.8072>, <-3.8168, 3.1636, 31.1116>, <-2.8287, 3.6578, 31.0456> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8209, 2.341, 8.1217>, 0.3578 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.9788, 0.5993, 28.1051>, <4.5044, 1.0159, 29.004>, <4.0535, 0.064, 27.737> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.2987, 4.4781, 32.8214>, 0.2916 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.8428, 3.2824, 23.9918>, <14.6968, 2.2747, 24.3945>, <15.5379, 3.0863, 23.0296> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.8277, 7.0891, 30.3894>, 0.3117 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.1386, 7.7804, 22.6012>, <11.9146, 7.6303, 23.1853>, <12.6747, 8.2467, 23.1353> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.9205, 6.5297, 15.159>, 0.4334 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.0697, 6.7856, 19.4745>, <-0.6117, 7.1712, 19.8302>, <-2.0229, 6.168, 18.5548> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.364, 2.4623, 23.554>, 0.4691 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.6088, 6.5633, 21.7094>, <5.6196, 6.3136, 21.8634>, <4.7356, 5.7174, 20.8797> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.8204, 3.9286, 30.7661>, 0.3522 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.3927, 5.6518, 10.9065>, <5.4133, 5.9091, 10.9282>, <5.3846, 4.8104, 11.8017> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.2456, 2.4895, 20.5224>, 0.4407 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.224, 0.4023, 13.4144>, <14.1401, 0.7, 13.6265>, <14.9133, -0.2897, 14.4377> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.6417, 9.6777, 34.3325>, 0.2711 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.284, 9.2163, 19.6065>, <-11.5883, 10.0379, 19.4225>, <-11.6039, 8.7774, 20.7033> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.7923, 7.0788, 14.2684>, 0.3354 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.7301, 6.2214, 9.0351>, <11.0933, 6.429, 8.0542>, <10.5314, 5.7434, 8.7089> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.346, 5.3786, 8.0961>, 0.4294 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.0455, 2.9684, 26.5445>, <-10.2768, 2.8319, 26.8902>, <-10.6005, 2.628, 26.587> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.7181, 4.8181, 9.5789>, 0.4868 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.2291, 4.6968, 35.0488>, <-10.1368, 5.2535, 36.0596>, <-11.9982, 4.3339, 34.3634> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.3925, 4.8778, 29.7325>, 0.4924 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.9449, 0.56, 6.9936>, <9.9965, -0.1501, 7.9945>, <9.7507, 1.651, 6.2157> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.5206, 1.0913, 32.2859>, 0.2613 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.3697, 0.9318, 28.0073>, <6.4464, 1.0834, 27.8689>, <5.8506, 0.0148, 29.1057> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.7747, 0.4053, 27.4197>, 0.2578 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.7455, 5.0747, 13.3937>, <3.719, 4.2312, 12.3191>, <4.3333, 5.1216, 12.6928> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.8052, 3.5915, 25.1196>, 0.2928 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.2762, 6.9267, 10.2609>, <11.0951, 6.7979, 9.1682>, <11.3642, 5.8297, 10.6186> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.6485, 5.1082, 13.7602>, 0.4604 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.848, 1.753, 5.0006>, <-1.494, 1.8571, 5.0735>, <-1.4733, 1.6799, 5.3845> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.9894, 9.5892, 6.6011>, 0.2889 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.5432, 4.5304, 25.36>, <-15.1578, 5.5097, 24.8016>, <-13.5851, 4.097, 25.8996> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2616, 2.1339, 34.6514>, 0.3543 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.6805, 7.0369, 20.6758>, <8.0171, 6.3197, 21.5382>, <9.1662, 6.8544, 19.9164> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.5132, 4.2004, 19.424>, 0.3296 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.6612, 8.9524, 8.9124>, <4.431, 9.9933, 9.8498>, <5.5256, 9.9012, 9.9036> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.0609, 2.2884, 19.3489>, 0.2591 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.6821, 6.2121, 23.7053>, <0.6448, 5.9215, 22.8192>, <0.8835, 5.8471, 23.3931> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.8055, 3.1203, 33.5554>, 0.4721 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.4062, 5.9224, 9.33>, <11.4637, 5.2285, 9.7242>, <11.3496, 6.2899, 9.7791> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.9256, 4.7556, 15.8771>, 0.3321 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.7086, 6.1074, 20.8126>, <-11.1114, 6.7859, 19.8344>, <-11.1125, 6.5267, 20.5689> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.9843, 2.8273, 34.8169>, 0.4936 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.1288, 7.8599, 35.3041>, <-3.6763, 8.3655, 35.3827>, <-3.5964, 7.3573, 35.5754> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.9458, 1.0099, 7.5942>, 0.315 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.3125, 1.9549, 25.5685>, <-7.2776, 1.2749, 26.1006>, <-9.3217, 0.9693, 26.3472> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6324, 8.452, 23.9913>, 0.4005 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.1092, 1.1755, 31.0062>, <12.0968, 1.6218, 30.2878>, <10.1536, 0.5924, 31.2412> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.9029, 5.3473, 26.126>, 0.3418 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.3211, 2.4419, 5.1744>, <-10.4789, 2.5855, 6.1543>, <-10.0395, 2.4941, 6.1891> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.4993, 6.1237, 32.5254>, 0.4109 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.6314, 5.9115, 11.916>, <7.7089, 6.3763, 11.9727>, <5.9281, 4.89, 11.062> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.9705, 9.3098, 29.0419>, 0.4252 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.0923, 4.6799, 25.135>, <-0.0273, 3.7196, 24.5776>, <-0.1644, 5.0071, 24.5666> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.0497, 9.3896, 26.688>, 0.3757 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.8297, 7.6614, 19.8354>, <16.4984, 7.47, 20.6486>, <16.6857, 6.8657, 20.744> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.5781, 9.0286, 31.5478>, 0.3993 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0057, 2.213, 6.609>, <-9.6996, 2.3965, 7.5317>, <-8.6227, 2.132, 6.9768> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.5822, 1.524, 20.5675>, 0.3058 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.8591, 8.2291, 21.0539>, <1.835, 8.0547, 20.261>, <3.5056, 7.3304, 21.7701> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.4036, 0.8836, 8.131>, 0.4828 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.7299, 5.2618, 22.2662>, <5.5961, 4.6789, 21.2778>, <6.2371, 5.4164, 22.0408> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.6847, 0.6443, 27.5781>, 0.456 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.4931, 4.3212, 18.7849>, <-5.5237, 4.6893, 19.3748>, <-6.7392, 3.9474, 18.9788> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.9306, 8.8179, 26.4969>, 0.4263 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9536, 5.3874, 24.2526>, <4.5544, 5.0303, 24.1125>, <4.5541, 6.1034, 24.1214> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.7627, 9.6031, 4.1728>, 0.3054 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.768, 6.8465, 9.9023>, <-8.0997, 7.3641, 9.1173>, <-8.2062, 6.7715, 10.7756> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.939, 1.3615, 32.2929>, 0.2574 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.0306, 9.1399, 20.4037>, <14.34, 8.681, 19.9116>, <13.6621, 9.3845, 21.5015> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.0922, 7.2679, 16.2457>, 0.3944 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.0354, 6.4513, 28.66>, <-13.8405, 7.1855, 28.9351>, <-13.1062, 5.9432, 28.7272> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.7618, 1.8728, 31.0226>, 0.3904 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.1177, 1.659, 26.1212>, <-4.251, 0.6712, 25.9931>, <-4.727, 1.1626, 26.1568> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.4345, 3.1054, 26.2327>, 0.3632 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.5874, 0.691, 28.4832>, <-4.1487, 0.9575, 27.9997>, <-4.5989, -0.3777, 27.7386> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8005, 7.4967, 19.2081>, 0.3964 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.7015, 8.0067, 5.3642>, <-13.8169, 6.9337, 5.7124>, <-14.1447, 7.2724, 4.7157> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.9291, 0.9973, 31.2057>, 0.3126 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.4739, 0.8337, 23.0796>, <-8.5128, 1.9121, 23.9235>, <-6.5159, 1.297, 23.9189> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5829, 9.2254, 30.266>, 0.4919 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.2084, 0.4558, 20.984>, <-11.3233, -0.2117, 20.8374>, <-10.3787, 0.3034, 21.0183> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.2917, 3.5019, 29.2833>, 0.2985 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.5705, 6.4816, 30.0212>, <-3.956, 7.1487, 30.3078>, <-4.3222, 7.0317, 29.4328> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.097, 3.4387, 11.7177>, 0.3798 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.5393, 7.9245, 24.1657>, <6.4382, 7.923, 24.1462>, <4.7512, 7.4581, 23.7515> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.2678, 6.1743, 31.4643>, 0.2616 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.4642, 2.9602, 31.6061>, <-14.5054, 2.8967, 30.9228>, <-14.52, 1.9162, 32.0554> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.5347, 0.6494, 21.2618>, 0.4116 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.0142, 6.961, 7.0175>, <-12.2714, 7.5414, 7.9873>, <-11.5678, 7.2339, 7.8308> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.5159, 8.753, 14.5193>, 0.2597 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.714, 8.253, 31.2152>, <2.2237, 8.7979, 31.3074>, <2.3142, 7.9978, 31.8302> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.1886, 1.1906, 21.8917>, 0.4697 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.4609, 7.6247, 31.3848>, <10.1409, 7.3429, 32.3785>, <9.6322, 7.1511, 32.3206> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.0302, 1.6346, 25.8608>, 0.3831 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.2871, 5.8223, 4.5335>, <3.9232, 5.2757, 4.0599>, <2.3137, 6.3047, 5.116> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.7839, 7.0199, 20.6484>, 0.4421 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.2993, 4.0179, 28.7412>, <-13.9094, 3.3745, 28.5347>, <-12.3196, 3.2359, 28.2059> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.3716, 9.7838, 21.3383>, 0.4832 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.2939, 9.0428, 29.9162>, <7.6234, 9.192, 28.9546>, <7.4105, 9.8491, 29.6318> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8941, 5.6732, 17.7543>, 0.2603 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.4402, 7.4715, 10.5458>, <13.5386, 6.5399, 10.3411>, <14.3494, 8.2238, 10.4502> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.8467, 3.3822, 35.6908>, 0.4518 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.8559, 9.2664, 12.8298>, <11.8342, 9.0506, 12.4565>, <10.6486, 8.3286, 12.6105> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.386, 6.5501, 22.7821>, 0.3899 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.2743, 2.2085, 5.734>, <10.4537, 1.6692, 6.1677>, <10.2349, 2.4418, 6.7772> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.6561, 6.3992, 34.9176>, 0.28 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.6429, 1.5017, 13.711>, <6.5361, 1.9682, 12.6989>, <5.636, 2.5641, 13.6846> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.3467, 1.2447, 14.164>, 0.4978 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.7712, 5.8919, 22.04>, <2.2455, 6.1297, 22.1877>, <2.0835, 6.7797, 23.0874> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.9463, 7.1914, 18.1103>, 0.3851 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.6583, 1.2377, 32.7372>, <-12.9469, 0.3546, 33.7281>, <-12.9722, 0.3173, 33.1961> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.518, 7.919, 33.7595>, 0.4474 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.6531, 9.4244, 28.6329>, <-7.6194, 10.5013, 29.1586>, <-8.8777, 8.9371, 28.4499> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.8857, 3.6964, 33.3211>, 0.4983 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.3137, 6.4139, 16.9127>, <0.6638, 6.5087, 16.4912>, <-1.1596, 5.967, 17.0761> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.7148, 0.75, 13.3509>, 0.3988 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.3054, 0.7041, 29.0773>, <-2.0204, 0.0183, 29.2805>, <-0.9255, 1.3544, 29.5895> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.1579, 6.2043, 13.8213>, 0.3751 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.0131, 7.16, 12.5279>, <6.6232, 8.0951, 12.634>, <5.4665, 6.2766, 12.622> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.9757, 8.8223, 26.8445>, 0.2971 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.5944, 6.4718, 33.9117>, <16.2171, 7.323, 35.009>, <16.0052, 6.4709, 32.9945> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.1408, 1.5511, 9.6384>, 0.2691 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.5365, 0.7368, 31.4571>, <-5.7045, 0.0088, 31.7769>, <-6.164, 1.8141, 30.8463> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.6188, 6.5963, 28.6105>, 0.2605 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.2924, 5.4971, 33.1686>, <-6.4529, 5.9366, 33.1971>, <-7.902, 5.1187, 34.0032> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.1778, 0.315, 22.5386>, 0.3563 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.1389, 6.0269, 30.916>, <-7.0036, 5.909, 31.332>, <-5.7237, 6.8637, 29.9186> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.9464, 5.6107, 24.8026>, 0.2709 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.4917, 7.9779, 16.9419>, <3.5907, 8.4638, 17.6167>, <4.1258, 8.0316, 17.5625> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5064, 1.8857, 4.6545>, 0.4063 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.0539, 5.3985, 33.2053>, <-6.6823, 4.593, 33.0005>, <-4.986, 5.1595, 34.008> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8599, 7.381, 16.6526>, 0.4699 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.6565, 6.3427, 34.639>, <6.0899, 7.2702, 34.7997>, <5.016, 7.1297, 33.9856> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.2836, 3.8586, 13.738>, 0.3373 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.9419, 8.9006, 12.6259>, <-15.5601, 8.4475, 12.8409>, <-16.4348, 9.854, 13.0972> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.8395, 8.9998, 10.6414>, 0.4525 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.3926, 8.9901, 30.8342>, <-10.3141, 9.0226, 31.3813>, <-8.6785, 8.8227, 31.8511> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.33, 2.6458, 33.5509>, 0.3946 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.4874, 4.1112, 9.153>, <-0.1887, 4.8322, 8.1013>, <-1.1889, 3.5646, 9.3166> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.9249, 9.9174, 32.1078>, 0.3277 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.8908, 9.6434, 13.6737>, <-11.638, 10.4429, 13.3554>, <-10.1186, 9.7505, 14.5704> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.143, 2.3467, 8.1852>, 0.4353 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.177, 6.2437, 10.6173>, <-12.1142, 5.6761, 9.6633>, <-13.7991, 5.897, 9.9745> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.4597, 3.8624, 16.2565>, 0.422 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9301, 8.0868, 26.5621>, <4.4381, 9.0942, 26.8129>, <4.662, 8.9437, 26.1966> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.7324, 8.0422, 22.1382>, 0.4628 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.421, 7.0889, 7.0452>, <-9.6634, 7.589, 7.6272>, <-8.8066, 6.0908, 7.779> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.1185, 2.2344, 29.6893>, 0.4182 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.5099, 4.5472, 7.393>, <9.75, 5.0861, 8.0501>, <9.6228, 4.1333, 7.9325> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.878, 5.4162, 13.7469>, 0.2665 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.8074, 7.0309, 24.4654>, <-10.997, 5.9576, 24.0729>, <-11.0198, 7.0418, 24.2889> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.4376, 6.9406, 10.4847>, 0.4029 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.7261, 9.2405, 13.8653>, <12.5345, 10.2525, 14.1609>, <11.6139, 8.2615, 13.2233> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.2258, 9.4368, 4.1197>, 0.2981 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.8864, 3.6784, 12.8984>, <12.3608, 4.3899, 12.8454>, <12.0712, 4.4877, 12.643> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.0284, 7.4468, 27.5112>, 0.3192 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.3858, 5.2819, 14.4606>, <-6.0967, 5.1024, 14.3856>, <-5.9113, 4.5363, 13.4537> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.8883, 6.0849, 22.9821>, 0.4078 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.8007, 7.0155, 28.3986>, <-12.9817, 7.6541, 28.7178>, <-13.7061, 6.8809, 28.4231> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8723, 0.4365, 16.0627>, 0.3885 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.4276, 4.1006, 6.4362>, <15.0657, 3.5842, 7.5272>, <13.9846, 4.5283, 5.8272> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.5491, 0.3776, 6.8864>, 0.2761 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.9439, 6.2409, 13.9276>, <12.4307, 7.0052, 13.178>, <12.3116, 6.6688, 13.958> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.4057, 2.8202, 9.0633>, 0.2559 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.2937, 1.6914, 10.7219>, <-2.2091, 1.2062, 11.1005>, <-3.621, 2.7199, 10.5431> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.5719, 8.0297, 32.0155>, 0.4546 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.9555, 7.2471, 26.4913>, <12.9657, 7.6638, 27.1453>, <13.7282, 7.4408, 27.4> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.4922, 6.87, 28.9927>, 0.3811 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.947, 6.6892, 22.8862>, <-16.1846, 6.2441, 23.6797>, <-15.5516, 6.4796, 22.621> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.9109, 4.4121, 21.343>, 0.3874 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.1286, 2.0447, 4.381>, <12.2429, 1.2837, 4.6404>, <11.5641, 1.1357, 4.1462> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.9346, 4.5793, 5.3418>, 0.367 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.097, 7.576, 15.3739>, <6.3481, 8.5986, 15.006>, <6.5424, 8.3424, 14.815> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.068, 3.7298, 16.1916>, 0.2688 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.1434, 2.6668, 24.5143>, <11.3921, 2.9811, 24.5986>, <11.9936, 2.2195, 24.5657> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.4586, 0.712, 25.8132>, 0.4466 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.658, 1.5256, 6.9936>, <6.3315, 1.8769, 6.7333>, <6.6088, 1.8204, 7.1208> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.4997, 9.434, 11.2653>, 0.3576 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.0589, 0.9545, 19.7795>, <-6.0835, 0.6725, 19.9103>, <-7.1351, 1.192, 19.3772> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.6894, 0.6323, 6.6366>, 0.315 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5974, 1.1682, 27.1667>, <-10.3692, 0.9103, 27.4769>, <-10.3337, 1.5504, 26.3776> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.2167, 2.1433, 30.0101>, 0.3146 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.5883, 8.5252, 7.9397>, <-11.5032, 8.4437, 8.5908>, <-11.0789, 8.2485, 8.1267> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.1132, 4.6308, 32.2778>, 0.3429 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.6823, 8.1228, 18.7332>, <-9.9327, 9.1266, 18.611>, <-10.7005, 8.4811, 19.7003> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.9852, 5.443, 21.6893>, 0.2702 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.9177, 0.5289, 5.0638>, <15.3191, -0.1792, 5.807>, <15.1359, 0.5601, 6.0845> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.925, 7.5107, 33.4744>, 0.2808 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.1059, 0.6978, 10.1354>, <6.1425, 1.5192, 11.0884>, <6.1398, 0.5346, 9.1355> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.9124, 3.308, 30.8432>, 0.3005 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.8219, 0.7988, 23.6038>, <-13.9669, -0.1932, 23.1076>, <-15.1827, 0.6307, 24.6569> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.4493, 2.8123, 10.9379>, 0.2993 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.1407, 1.6226, 31.587>, <4.8351, 2.4273, 30.754>, <3.9773, 2.5031, 30.492> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.2328, 4.9225, 5.8305>, 0.3123 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.699, 2.9616, 34.1469>, <6.6513, 3.6459, 34.7067>, <7.8429, 2.9901, 33.1155> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.854, 6.4469, 32.2184>, 0.4516 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.1021, 6.3262, 20.3642>, <-15.8516, 6.4267, 20.0396>, <-14.1851, 6.0958, 20.7594> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.1779, 3.984, 25.9332>, 0.4034 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.3386, 8.1032, 22.5251>, <5.4507, 9.1575, 22.6436>, <6.2182, 8.8797, 23.4382> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.1197, 4.6389, 5.1341>, 0.3314 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.8139, 4.0615, 23.6354>, <2.3609, 4.3472, 22.6937>, <2.0102, 3.1842, 22.5638> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.9961, 5.0643, 22.0356>, 0.3274 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.7542, 7.3276, 30.373>, <9.0419, 6.6121, 30.5743>, <8.4302, 7.6247, 31.1559> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.5065, 0.9393, 4.8245>, 0.4166 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.6994, 7.7549, 29.281>, <-4.2554, 6.8493, 28.5539>, <-5.653, 7.6419, 29.1256> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.9547, 4.4806, 30.1719>, 0.4147 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.6175, 3.3247, 25.3788>, <-11.6933, 4.3585, 26.4235>, <-13.3674, 3.864, 24.8535> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.8872, 2.7397, 24.892>, 0.2921 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.1785, 3.5855, 33.9309>, <-0.7172, 3.3308, 33.6534>, <0.8138, 3.2945, 33.2475> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.9233, 8.6952, 20.2645>, 0.4209 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.2623, 9.7195, 33.3826>, <10.2558, 10.0496, 34.0383>, <10.6961, 9.7592, 34.2184> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.6757, 4.0769, 22.2529>, 0.4536 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.0715, 7.0372, 30.9841>, <11.7948, 7.2595, 31.7974>, <12.1408, 7.8106, 31.9791> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.4936, 8.6342, 34.1612>, 0.4607 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.5859, 2.2208, 28.1281>, <-5.4768, 3.1862, 28.9124>, <-3.9841, 1.1306, 29.1943> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.8518, 8.346, 32.2251>, 0.4199 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.3375, 1.5537, 23.6518>, <6.8822, 0.4588, 23.6934>, <7.1388, 0.5428, 24.649> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.0854, 9.786, 13.6045>, 0.4276 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3513, 7.4865, 17.8847>, <-11.429, 8.5147, 17.8869>, <-13.3752, 7.8114, 16.9372> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2488, 8.8234, 35.0366>, 0.4984 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.8894, 8.5487, 5.0988>, <15.8042, 7.9832, 4.8057>, <15.2804, 8.2889, 4.1224> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.69, 1.6302, 30.0549>, 0.2625 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.4198, 2.6621, 33.3106>, <-13.3808, 3.0007, 34.0682>, <-15.1351, 2.5614, 33.2011> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.0234, 9.8155, 7.3437>, 0.4582 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.2054, 4.9015, 29.5383>, <-9.8109, 4.6218, 29.6671>, <-8.6363, 5.6537, 30.5177> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.9012, 7.0463, 30.3144>, 0.3615 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.7209, 6.2102, 5.8335>, <-5.1765, 6.7671, 5.3152>, <-4.8586, 5.8893, 6.1573> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.222, 6.5826, 10.5062>, 0.4017 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.8204, 8.0954, 18.667>, <1.7419, 8.6355, 19.6595>, <1.5718, 8.5739, 18.985> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.3699, 9.185, 22.6818>, 0.4629 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.5959, 2.0138, 24.4826>, <-13.4037, 1.3629, 24.3393>, <-13.2259, 2.687, 24.6007> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.2519, 3.308, 21.2705>, 0.4835 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.8762, 6.6513, 17.1089>, <-15.7472, 6.178, 17.4015>, <-16.2061, 7.4864, 17.603> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.5049, 4.836, 17.9017>, 0.282 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.1912, 1.379, 5.5132>, <-0.8232, 1.6182, 4.9986>, <-1.3953, 1.6212, 6.0615> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.528, 5.395, 6.1707>, 0.3934 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.0671, 5.8645, 22.5663>, <6.1807, 4.9552, 23.3002>, <5.7759, 5.4962, 23.174> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.1385, 4.5309, 25.4498>, 0.3587 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.5261, 2.781, 29.3179>, <11.9048, 3.3879, 30.3601>, <10.8438, 3.1622, 30.2571> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.7256, 4.527, 24.3615>, 0.3905 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.3293, 9.5921, 33.1587>, <-7.8837, 9.2398, 32.8698>, <-7.2769, 9.3046, 32.7762> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.4326, 1.8465, 6.7291>, 0.3226 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.6886, 6.1473, 23.028>, <10.7178, 6.8735, 22.6241>, <11.6039, 7.0872, 23.8241> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.0663, 1.5385, 20.7545>, 0.483 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.5034, 2.4478, 25.9617>, <-5.1313, 3.2683, 25.7252>, <-6.1401, 2.2, 25.1618> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.4399, 4.3715, 16.5317>, 0.4432 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.6502, 6.3657, 8.8639>, <-10.5306, 6.2977, 9.248>, <-8.9188, 5.376, 9.3011> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.1586, 1.3598, 28.2344>, 0.2972 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.2149, 5.0666, 17.0384>, <-0.8114, 5.2104, 17.871>, <-2.0432, 4.3788, 16.146> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.2092, 9.2341, 16.6538>, 0.4402 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.327, 4.9899, 15.6983>, <8.3313, 4.1744, 15.4542>, <8.1741, 5.8672, 14.9321> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.6842, 6.2304, 16.3907>, 0.3398 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.4523, 7.4919, 28.2878>, <16.1977, 6.8892, 28.255>, <15.0455, 7.1509, 28.212> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5229, 8.6987, 30.8316>, 0.4715 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.0946, 6.9085, 22.454>, <9.3016, 6.1127, 22.3552>, <10.0855, 7.8518, 22.5531> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.5974, 3.6801, 22.6019>, 0.4425 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.9159, 5.5356, 14.2153>, <-12.7485, 5.8648, 13.8806>, <-12.9455, 5.7797, 14.146> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.4859, 6.5068, 30.197>, 0.2568 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.4085, 6.4877, 16.8638>, <14.8577, 7.5125, 17.054>, <13.8976, 5.7917, 15.8653> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.433, 8.457, 33.471>, 0.2586 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.6554, 5.6554, 24.2627>, <-0.2145, 5.043, 24.1108>, <0.182, 5.2172, 24.7969> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.0818, 4.3892, 27.2336>, 0.3269 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.2448, 9.3153, 5.7755>, <-12.8214, 9.297, 6.0778>, <-13.7442, 10.3612, 4.7079> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.8094, 9.4963, 32.5125>, 0.4642 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.752, 8.9104, 7.6146>, <-10.1048, 9.946, 7.491>, <-9.3092, 9.6957, 7.9213> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.5521, 7.7973, 11.7455>, 0.4263 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.1319, 2.3059, 29.5924>, <-5.1135, 1.971, 30.0586>, <-5.095, 3.3631, 29.9748> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.9186, 9.576, 7.6513>, 0.378 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.4751, 1.5773, 21.4324>, <-5.0639, 0.8663, 21.4948>, <-3.8783, 1.0442, 20.7112> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.1012, 2.7231, 10.6305>, 0.2787 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.4664, 0.9894, 11.5946>, <3.4144, 1.9455, 12.2757>, <2.3144, 0.8541, 11.2929> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.6949, 9.7587, 25.4967>, 0.2571 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.8453, 7.8708, 30.2429>, <9.1208, 8.6217, 29.2049>, <9.8904, 7.3816, 29.6938> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.2971, 6.1749, 24.2835>, 0.2741 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.0224, 0.7503, 30.7952>, <13.4888, 0.117, 31.6088>, <13.943, 0.2834, 29.7521> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.7113, 5.8676, 26.5139>, 0.3833 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.9391, 6.0864, 17.7476>, <13.6949, 5.7183, 17.1137>, <13.3276, 6.8163, 17.2331> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.2017, 5.7908, 32.2344>, 0.2824 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.2252, 3.2208, 10.6371>, <-6.2964, 4.0763, 10.4063>, <-6.1141, 3.6825, 10.3694> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.8047, 1.3598, 26.1197>, 0.4206 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.6911, 4.6114, 14.5919>, <3.2013, 4.922, 15.4977>, <1.6391, 4.2213, 14.7332> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.328, 2.5765, 23.1571>, 0.2656 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.3565, 5.0125, 19.2483>, <4.7409, 5.5488, 19.8336>, <4.4236, 5.0043, 20.2274> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.0783, 1.3313, 11.3858>, 0.4848 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.9363, 2.9071, 22.6707>, <-8.6362, 3.4122, 22.0343>, <-9.9112, 2.0794, 22.8371> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.5413, 2.8808, 19.669>, 0.2888 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.6835, 0.8032, 22.1252>, <-12.0353, 0.9698, 22.6257>, <-13.7794, 0.1675, 23.0892> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.7015, 9.39, 35.4405>, 0.3734 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.7646, 3.5822, 26.3247>, <0.0418, 4.1528, 26.6154>, <-0.4755, 3.8638, 26.912> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8371, 8.2621, 34.3684>, 0.4274 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.5325, 2.6407, 17.0206>, <-8.3558, 2.0731, 17.3078>, <-7.0784, 1.788, 16.5892> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.3166, 9.3526, 25.8135>, 0.2794 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.3777, 5.4399, 21.3148>, <-8.109, 5.0476, 20.9149>, <-8.7256, 5.9663, 22.1108> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.6441, 3.3657, 4.342>, 0.3379 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.401, 6.7795, 7.4716>, <11.8612, 6.766, 7.859>, <12.3064, 6.8387, 6.9749> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.9361, 5.7335, 32.8773>, 0.2689 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.4827, 5.7169, 33.7421>, <4.8292, 5.7556, 33.723>, <3.4092, 6.4628, 33.3729> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3764, 9.1237, 24.9023>, 0.4024 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.664, 6.0965, 5.8071>, <3.1924, 5.8634, 6.7619>, <2.5339, 6.443, 6.8661> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.66, 4.2877, 20.1936>, 0.411 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.4162, 5.2225, 13.1131>, <-2.4965, 5.5028, 13.3993>, <-2.0979, 4.5474, 13.6803> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.9557, 8.3291, 9.6>, 0.2782 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.9985, 7.5373, 24.6285>, <-4.571, 6.6104, 23.7951>, <-3.844, 8.5448, 23.9373> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.8208, 1.5164, 25.9786>, 0.4122 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.9438, 0.9656, 4.5306>, <13.9123, 0.9595, 4.1689>, <12.0898, -0.0698, 4.7871> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.8094, 8.702, 28.5835>, 0.3872 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.278, 2.3827, 11.67>, <-14.3092, 1.4284, 11.2737>, <-15.3311, 1.3735, 11.6597> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.541, 9.5393, 6.06>, 0.2628 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.0585, 4.1011, 8.5208>, <-12.3049, 4.0195, 8.2181>, <-12.4491, 3.4006, 7.8954> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8782, 9.8992, 23.1634>, 0.2639 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.6515, 1.5045, 28.5934>, <7.9877, 1.0124, 29.3067>, <7.2132, 2.4144, 28.9973> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.2202, 1.6415, 25.6011>, 0.4402 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.8823, 6.8741, 9.2921>, <-2.5971, 7.8445, 9.9813>, <-1.955, 7.5845, 8.4306> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.8975, 7.2918, 10.9655>, 0.2579 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.2971, 1.9557, 15.6847>, <9.3797, 2.9892, 15.5187>, <9.7793, 2.9573, 15.4708> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.092, 6.7234, 29.5274>, 0.4718 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.226, 4.4652, 35.2469>, <-2.7623, 4.5883, 35.4844>, <-3.2052, 4.3718, 34.779> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.5133, 2.9825, 5.3438>, 0.4939 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.7473, 7.6167, 23.5719>, <14.6642, 6.5551, 23.5505>, <13.967, 8.3168, 24.2266> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.0895, 6.7731, 23.9939>, 0.3385 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.9943, 9.3764, 19.3542>, <-7.062, 8.6129, 18.4619>, <-6.475, 9.553, 18.2571> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.948, 9.7397, 20.7501>, 0.2578 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5073, 1.255, 15.9927>, <-8.8349, 1.9436, 16.0078>, <-9.4952, 0.3407, 16.709> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.6085, 2.848, 25.3907>, 0.3729 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.0866, 8.9281, 21.5181>, <4.8302, 8.0164, 21.8269>, <5.5871, 8.4706, 20.4939> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.8787, 6.2143, 20.5417>, 0.4712 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.7571, 9.4571, 32.2951>, <15.8073, 10.171, 31.3499>, <14.4151, 9.3504, 32.3734> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.6157, 8.0545, 29.2883>, 0.433 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.8443, 3.8939, 22.3617>, <-2.8056, 2.9372, 21.893>, <-0.8131, 3.3603, 21.2964> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.4395, 1.7642, 31.239>, 0.4289 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.0847, 5.4139, 30.7604>, <10.8108, 6.0688, 29.7909>, <10.0413, 4.7141, 31.2264> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3641, 3.1551, 25.381>, 0.2902 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.9346, 5.6548, 7.8738>, <10.1513, 5.537, 8.1493>, <9.4719, 6.222, 8.1288> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.6754, 4.0687, 11.5259>, 0.3715 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.1638, 7.0895, 27.9951>, <-8.4799, 6.0712, 28.2134>, <-9.2338, 7.9599, 27.3891> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.8189, 9.5725, 25.8947>, 0.3034 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.7392, 7.4575, 31.1503>, <13.2964, 7.2325, 30.1228>, <14.4278, 8.1101, 31.4551> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.1336, 1.9531, 35.3162>, 0.2838 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.0977, 7.9351, 31.5445>, <-7.3057, 8.0881, 32.2532>, <-7.4997, 7.5083, 31.9653> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.862, 8.2967, 18.0778>, 0.405 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3275, 5.2697, 26.992>, <13.6318, 5.8919, 27.7587>, <15.2522, 4.8687, 27.7585> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.9755, 5.794, 23.9939>, 0.4241 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.3487, 1.8358, 14.5354>, <13.2895, 1.5947, 13.6917>, <11.7236, 1.8583, 15.021> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.6138, 9.3023, 26.3052>, 0.3823 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8419, 2.2947, 17.4004>, <-5.7938, 1.3708, 16.3458>, <-6.281, 1.545, 16.7483> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.9121, 8.017, 5.4612>, 0.2773 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.8652, 1.143, 28.5636>, <14.3789, 2.205, 29.3839>, <13.7758, 1.725, 28.8624> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.0037, 1.7454, 13.9769>, 0.4945 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.4147, 3.6969, 23.0473>, <10.0116, 2.7963, 23.7513>, <8.8919, 3.5955, 23.6799> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.6717, 2.1673, 32.9142>, 0.2692 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.7948, 3.569, 32.1978>, <7.2403, 4.5142, 32.1269>, <7.4393, 3.807, 31.5863> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8924, 7.4947, 35.8024>, 0.3132 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.3165, 6.5498, 33.5728>, <-13.261, 7.3344, 33.3423>, <-12.2041, 6.24, 33.5412> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.9909, 7.5049, 10.2946>, 0.4472 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.177, 6.3491, 25.3755>, <0.207, 5.8791, 25.8446>, <2.1834, 6.4906, 24.8976> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.049, 2.4617, 13.2157>, 0.3964 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.5482, 9.6141, 30.0988>, <-2.5028, 10.5671, 30.8975>, <-4.2199, 9.2198, 29.2773> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.1615, 1.1847, 34.1485>, 0.3198 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.6453, 7.0215, 34.6263>, <2.6926, 7.0147, 33.5969>, <3.3794, 7.578, 34.9945> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.0877, 7.1924, 15.5749>, 0.4542 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.3742, 4.6283, 26.6255>, <-9.4076, 4.0786, 26.1939>, <-8.8962, 3.7643, 27.1271> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.9889, 2.5109, 19.1535>, 0.41 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.1746, 8.3904, 16.4616>, <14.2659, 8.5972, 16.5154>, <14.4872, 8.197, 16.5301> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.8874, 8.0668, 29.4534>, 0.3673 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.0495, 6.0231, 5.0106>, <7.0859, 5.0742, 4.0168>, <7.2359, 6.3692, 4.9215> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.5204, 6.1288, 16.8568>, 0.4673 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.4187, 2.4319, 6.4265>, <-12.9504, 1.932, 6.8083>, <-14.308, 3.2025, 7.4322> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.4533, 3.084, 33.7386>, 0.4769 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.5357, 5.5834, 7.0117>, <13.1308, 5.1478, 6.0406>, <14.0559, 6.5172, 6.5216> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.4491, 0.326, 22.1997>, 0.4553 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.6658, 1.7277, 17.2172>, <-6.7698, 2.2647, 16.147>, <-6.3188, 1.8698, 16.7116> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.0194, 5.3947, 11.4086>, 0.3151 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.2021, 8.8693, 30.4028>, <0.9714, 8.946, 30.5827>, <0.682, 8.7418, 30.8529> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.6646, 5.5818, 16.1826>, 0.2835 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.6412, 0.9786, 26.9213>, <13.5955, 0.1164, 26.8397>, <14.8173, 0.8799, 26.8771> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.8552, 5.8347, 33.7646>, 0.3214 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.9368, 5.6866, 28.4592>, <5.8167, 6.2663, 28.7939>, <7.0043, 6.4236, 27.8997> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.8549, 2.0161, 13.558>, 0.2995 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.0666, 8.5137, 27.8473>, <-1.8664, 9.4208, 27.8973>, <-2.7608, 7.5761, 28.6168> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.9458, 4.6215, 23.5524>, 0.4492 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.5985, 9.7616, 11.1338>, <7.2968, 10.8384, 10.0487>, <6.8643, 8.7188, 10.5548> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.1126, 8.5752, 5.7195>, 0.4336 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.773, 9.373, 25.563>, <3.7298, 9.6612, 26.5909>, <3.4323, 10.401, 25.9555> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.592, 5.9518, 33.8129>, 0.3325 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.9112, 2.3496, 18.0309>, <-9.6729, 2.7, 18.273>, <-9.4214, 3.4443, 18.8552> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.6321, 3.9301, 32.9858>, 0.3689 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.8696, 9.0683, 32.6703>, <3.8737, 9.2508, 32.2803>, <2.5001, 8.4623, 32.7829> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.8924, 7.0959, 31.458>, 0.4524 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.2864, 9.3749, 11.8141>, <-4.9288, 9.0488, 12.5361>, <-5.7528, 9.8748, 11.8684> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.5008, 5.295, 5.2597>, 0.3284 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.2936, 6.8128, 6.5019>, <5.7173, 6.5077, 5.7383>, <5.3678, 7.1101, 6.8111> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.7455, 6.7727, 10.4731>, 0.4642 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.7168, 5.2896, 15.9665>, <-10.8516, 5.0563, 15.7788>, <-12.2059, 6.1356, 16.0093> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.3691, 0.4671, 21.5749>, 0.2953 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.1344, 8.9207, 16.3263>, <0.402, 9.4514, 15.8048>, <1.4041, 8.2854, 16.6977> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.4825, 3.7183, 21.3067>, 0.3447 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.818, 1.3393, 22.8513>, <-8.1856, 0.3342, 22.6729>, <-7.939, 0.5072, 22.4523> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.4437, 7.782, 19.3229>, 0.3537 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.2461, 9.0156, 23.8108>, <-11.2178, 8.6186, 23.1523>, <-10.3082, 9.1094, 24.7979> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.966, 6.3859, 8.4103>, 0.4999 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.1688, 2.9551, 16.8056>, <0.7881, 3.6711, 17.8719>, <0.6834, 3.7649, 16.6477> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.2428, 7.9595, 22.9837>, 0.3716 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5551, 3.4042, 18.3924>, <-9.0971, 3.1712, 17.7328>, <-10.4562, 3.0774, 17.4276> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.2646, 6.1437, 7.05>, 0.2674 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.0484, 1.6445, 30.5261>, <-4.1536, 1.3648, 30.1268>, <-3.1692, 1.6785, 30.9411> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.2911, 7.3968, 5.9671>, 0.332 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.2899, 5.7849, 28.8659>, <-15.0768, 6.5819, 29.4773>, <-16.3033, 6.8799, 28.3654> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.8423, 4.7206, 33.4183>, 0.3019 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.6095, 9.555, 19.2922>, <10.0953, 10.6011, 20.2694>, <11.3545, 9.1664, 19.8134> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.7479, 5.8491, 21.7005>, 0.2752 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.5304, 0.9164, 31.9046>, <6.2153, 1.5318, 32.7331>, <6.0489, 0.656, 31.4257> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.078, 8.8047, 30.7279>, 0.4815 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.7195, 7.6157, 26.5997>, <12.8867, 8.422, 26.1208>, <13.3648, 7.2423, 26.5049> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.0829, 8.341, 19.3804>, 0.4278 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.098, 7.1787, 7.3838>, <-2.2215, 7.6852, 7.5301>, <-1.5165, 8.2732, 7.2504> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8266, 7.7661, 30.3785>, 0.4135 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.4274, 0.3568, 4.56>, <-8.0694, -0.0834, 4.9273>, <-7.4716, 0.5935, 4.2335> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.5695, 4.1627, 29.8389>, 0.4295 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.5757, 6.4784, 7.285>, <12.4982, 7.3024, 6.5612>, <13.1673, 6.7713, 7.6108> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.1128, 5.2802, 13.4432>, 0.4358 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.8512, 5.7399, 16.9527>, <-13.0212, 5.9234, 17.3728>, <-13.6708, 5.4993, 17.6634> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.3736, 7.9504, 5.7536>, 0.2778 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.6637, 8.9811, 31.6147>, <-8.5807, 9.0742, 30.7172>, <-8.418, 9.3984, 32.6406> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.7497, 3.307, 31.6249>, 0.4005 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.5492, 1.2484, 18.099>, <5.1745, 1.6662, 17.7231>, <5.1592, 1.3009, 18.4091> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.1275, 2.5162, 17.9638>, 0.4387 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.3211, 5.4558, 7.1762>, <10.6957, 4.4833, 8.0411>, <10.7594, 4.6526, 7.958> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.8641, 0.6561, 26.4932>, 0.3227 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.6334, 4.5471, 32.7548>, <-3.2931, 5.0323, 32.0504>, <-2.911, 4.2021, 32.1573> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.0621, 0.605, 19.9353>, 0.4323 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.2228, 1.0001, 21.1925>, <-12.9018, 0.3848, 20.4259>, <-12.002, -0.0933, 20.7274> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.9727, 1.3854, 25.2159>, 0.3819 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.0052, 9.2779, 27.0043>, <9.2177, 9.5586, 26.9043>, <9.0897, 8.4654, 26.1445> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.2091, 6.0022, 29.4488>, 0.3411 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.6819, 9.1257, 21.6812>, <-10.6975, 8.1212, 21.7787>, <-10.1291, 10.0939, 20.5916> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.7554, 2.7535, 24.1558>, 0.3515 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.7567, 3.2764, 27.6661>, <-14.7818, 2.2845, 27.8803>, <-15.1575, 3.7053, 28.2311> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.1345, 6.9201, 6.3666>, 0.2626 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.857, 8.339, 6.1404>, <-7.8664, 7.4121, 5.8918>, <-9.7714, 9.15, 5.4114> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.0784, 2.3247, 28.6116>, 0.26 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.3632, 5.3156, 32.0045>, <14.6207, 4.5804, 32.42>, <14.2466, 4.2262, 31.946> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.1266, 3.8402, 25.8648>, 0.4892 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.1587, 3.103, 17.5103>, <-14.9157, 2.9607, 17.9838>, <-15.6991, 2.4925, 16.7206> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.4966, 6.6208, 7.6337>, 0.2829 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.047, 3.4823, 32.5695>, <-14.0813, 4.5406, 32.9043>, <-15.9726, 2.8303, 32.8295> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.8508, 6.2132, 23.7986>, 0.2979 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.6916, 3.0162, 29.5327>, <-14.1457, 3.1563, 30.1958>, <-13.264, 3.4659, 28.4779> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.3906, 9.7784, 29.2584>, 0.4765 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.0172, 2.3054, 25.7728>, <2.1859, 2.6469, 26.398>, <2.6269, 1.9045, 26.4668> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.836, 3.3947, 10.9002>, 0.4286 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.043, 0.9592, 34.5334>, <-14.2443, 1.0066, 33.5303>, <-15.171, 1.9297, 34.9073> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.7037, 8.5155, 29.6534>, 0.3306 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.6845, 8.2592, 19.3343>, <-2.9435, 7.8468, 20.1211>, <-2.4742, 8.4907, 19.3599> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.7258, 1.8622, 9.29>, 0.2695 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.1861, 1.0307, 19.3138>, <-3.7141, 1.8589, 18.7933>, <-3.2802, 0.1141, 18.507> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.0941, 4.9867, 5.5787>, 0.4286 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.8766, 7.0954, 5.0188>, <4.0316, 6.8558, 3.9871>, <4.0798, 6.7342, 5.5267> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.409, 1.1907, 28.3117>, 0.4583 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.7522, 0.3969, 23.2393>, <-8.4308, -0.3496, 24.1309>, <-8.882, -0.4421, 22.7105> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.2175, 0.7213, 33.2213>, 0.3462 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.5806, 4.6905, 21.1112>, <-14.641, 5.6605, 21.4057>, <-14.851, 5.5991, 22.027> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8774, 5.3979, 8.9864>, 0.4524 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.019, 2.7975, 30.7722>, <-12.1942, 3.8189, 30.3295>, <-13.2204, 3.3668, 29.7344> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.0558, 4.5551, 25.8677>, 0.4972 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.0573, 9.069, 27.8611>, <-2.191, 9.2876, 28.1262>, <-2.7631, 8.4107, 28.1851> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.5579, 7.7815, 21.407>, 0.3693 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.3067, 0.6643, 20.6006>, <-7.6827, 1.4854, 20.0558>, <-9.3415, -0.3676, 19.6931> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.5558, 7.6769, 6.0361>, 0.2698 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.974, 5.1512, 8.6583>, <-5.3609, 4.276, 9.0467>, <-4.5737, 5.7485, 8.8885> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.182, 8.8978, 19.1813>, 0.4563 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.9333, 9.6012, 21.1718>, <14.3438, 9.8517, 21.6438>, <16.0072, 9.5299, 21.0285> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.5183, 6.3884, 14.5958>, 0.4459 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.5837, 4.5139, 27.9822>, <-13.8483, 4.3762, 28.3594>, <-13.9066, 3.6432, 28.4945> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.2455, 3.2471, 29.5584>, 0.4199 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.7926, 9.5224, 21.8456>, <-2.3977, 9.5136, 21.3734>, <-1.9302, 10.3028, 21.935> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6478, 3.2122, 12.0566>, 0.3883 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.7445, 2.4189, 22.199>, <-12.9626, 3.3554, 23.1913>, <-13.7206, 2.6418, 23.1383> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.9463, 7.973, 29.1574>, 0.4301 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.0247, 1.9405, 22.0386>, <3.4587, 2.2322, 22.8157>, <2.2003, 1.2456, 22.299> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.7654, 9.1419, 31.6181>, 0.2675 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.8362, 9.9008, 33.0635>, <11.2005, 10.841, 33.9596>, <11.2946, 9.265, 32.114> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.1708, 3.2309, 21.2475>, 0.4179 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.6686, 9.2985, 33.6358>, <-14.6242, 8.2211, 34.4399>, <-15.5766, 9.4528, 34.1413> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.3867, 7.0176, 21.7266>, 0.2567 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.0531, 6.3723, 10.31>, <2.5134, 6.0503, 11.2404>, <3.1088, 6.4118, 10.6696> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.028, 4.2662, 33.3097>, 0.4598 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.1732, 0.8636, 14.6046>, <2.9671, 0.5329, 14.656>, <3.4374, 1.404, 13.6038> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.4651, 1.9765, 29.7891>, 0.3635 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.2509, 9.9602, 35.0025>, <-8.6078, 11.0545, 34.3788>, <-9.6713, 10.9376, 33.9091> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.0773, 0.7408, 15.1418>, 0.3453 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.416, 9.189, 34.1499>, <-13.298, 8.9716, 34.918>, <-12.9953, 8.4526, 33.9884> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.8312, 1.2935, 14.3559>, 0.4514 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.9374, 2.683, 19.3418>, <14.3545, 3.1693, 20.1822>, <14.37, 2.1538, 19.3191> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.8321, 6.1027, 12.0501>, 0.4959 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.399, 6.0161, 5.9069>, <-13.4466, 6.9494, 6.7962>, <-12.9954, 4.9643, 6.1676> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.8984, 8.1275, 16.4845>, 0.2564 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.5894, 2.2768, 15.4107>, <-5.1468, 1.2882, 15.589>, <-5.2181, 2.2542, 16.2175> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.3122, 7.2719, 28.7017>, 0.269 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.9667, 2.997, 21.5739>, <7.8463, 3.3474, 22.1506>, <8.0779, 2.8618, 21.096> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.6359, 9.3536, 34.1571>, 0.3841 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.5298, 6.1292, 8.8694>, <13.8154, 6.2262, 8.8068>, <14.069, 6.3649, 8.5487> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.0474, 9.5603, 16.9928>, 0.4659 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.5189, 4.251, 11.0437>, <-12.2606, 3.5749, 12.0797>, <-11.9837, 3.2628, 12.0807> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.7219, 6.3235, 16.5288>, 0.3449 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.0183, 1.8431, 29.8928>, <12.89, 2.3584, 29.0302>, <10.9558, 2.1269, 29.8089> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.9223, 2.1296, 9.8197>, 0.3487 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.8737, 3.1142, 20.4979>, <-16.0552, 2.6364, 20.4689>, <-15.2288, 4.0989, 20.367> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.2402, 1.3813, 17.4393>, 0.4721 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.3649, 5.2869, 16.6752>, <12.3564, 4.8761, 17.2918>, <12.9544, 4.262, 16.2648> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.6974, 2.8527, 23.921>, 0.2854 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.0099, 2.5742, 7.0866>, <-3.0596, 1.5642, 6.5065>, <-1.1826, 3.259, 7.1909> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.5343, 2.7164, 10.0295>, 0.2796 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.0255, 7.239, 6.6073>, <-15.7845, 7.9667, 5.8308>, <-14.4967, 6.7143, 5.5154> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.3585, 8.6581, 10.9895>, 0.3107 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.327, 3.8856, 19.7187>, <-7.7449, 4.7446, 20.5639>, <-8.0541, 4.765, 20.5869> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.3319, 3.0609, 16.4573>, 0.267 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.4821, 5.1772, 28.7622>, <15.0935, 4.8217, 28.9987>, <15.3337, 5.3216, 29.0301> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.9953, 0.542, 25.0349>, 0.2945 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.2672, 2.8233, 28.1488>, <12.8874, 2.8998, 28.9368>, <12.2116, 2.947, 28.0563> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.696, 4.6087, 26.6169>, 0.3418 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.6819, 0.4296, 10.6084>, <8.9027, 0.3055, 11.1159>, <9.6832, -0.1769, 10.4623> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.7151, 4.4029, 9.508>, 0.3235 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8447, 1.5147, 14.9485>, <-6.0563, 2.1837, 14.9964>, <-6.9331, 0.4863, 14.3207> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.3604, 9.234, 13.4178>, 0.4628 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.7009, 8.2759, 5.8993>, <-1.1722, 9.2481, 6.472>, <-1.2069, 7.3637, 5.0705> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.2534, 9.8219, 7.9813>, 0.461 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.2207, 2.8041, 35.1097>, <-15.9573, 2.3518, 34.9043>, <-16.2974, 3.6323, 34.7732> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.51, 8.5879, 9.5911>, 0.2781 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.3694, 6.0994, 5.4691>, <12.6064, 6.9742, 6.1695>, <13.1895, 5.5918, 4.9772> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.8939, 5.1643, 33.2074>, 0.2688 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.8096, 6.099, 17.9307>, <-7.0881, 6.5605, 18.8774>, <-7.7611, 6.7135, 17.9002> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.8723, 5.5539, 30.1415>, 0.2625 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.2659, 9.5131, 14.1973>, <4.9695, 9.6191, 14.1812>, <4.2483, 9.6736, 13.6301> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.0786, 8.1407, 21.1638>, 0.251 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.4076, 4.3318, 33.4958>, <-11.4128, 5.0916, 34.2439>, <-10.3083, 5.252, 34.0451> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.2776, 1.7058, 31.4744>, 0.3502 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.4498, 6.0636, 7.6851>, <12.1425, 5.0263, 6.7661>, <13.4555, 5.6372, 7.6046> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.3151, 5.7182, 11.2185>, 0.4693 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.2517, 3.2025, 29.4609>, <13.5139, 3.7709, 28.4939>, <13.3247, 2.6945, 29.6422> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.3769, 5.8348, 30.881>, 0.3957 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.1999, 5.7197, 31.2163>, <-4.7785, 5.6425, 31.0959>, <-3.2956, 4.6334, 30.3779> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.0156, 4.1549, 20.835>, 0.3831 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.0497, 1.3519, 25.0179>, <3.107, 2.3034, 24.9859>, <3.1211, 1.1895, 25.4092> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.6531, 5.8616, 10.4704>, 0.4253 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.092, 1.4248, 33.3608>, <0.6674, 2.0417, 32.7374>, <0.6887, 0.9249, 34.0045> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.9652, 5.6132, 25.2665>, 0.4913 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.3878, 9.1054, 13.8147>, <-10.4303, 9.5739, 14.6102>, <-10.3891, 10.1063, 12.9862> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.7886, 5.5223, 19.7962>, 0.3939 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.9955, 2.9989, 31.1044>, <-8.7619, 2.7865, 31.5345>, <-6.9471, 3.9068, 31.5184> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8521, 4.2311, 35.469>, 0.4929 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.6447, 1.3386, 26.2642>, <-15.7413, 0.3026, 25.3215>, <-14.597, 1.41, 26.0841> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2768, 3.9764, 5.3292>, 0.4935 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.2214, 3.4669, 12.6758>, <10.6463, 2.9968, 11.5887>, <10.6376, 2.8937, 13.6642> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.3764, 1.6689, 12.996>, 0.4589 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.0563, 7.3881, 16.082>, <-11.1734, 6.2977, 15.322>, <-11.9632, 8.3132, 16.5946> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.8992, 6.3306, 6.5845>, 0.2904 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.6642, 7.9273, 32.2677>, <13.2264, 6.9072, 32.8788>, <12.9844, 8.5991, 32.8103> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.4184, 9.8374, 6.9162>, 0.2972 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.4357, 9.4934, 12.0501>, <-16.3594, 9.5545, 11.1895>, <-14.9731, 9.4186, 12.6572> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.9219, 6.0689, 30.1188>, 0.3115 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.3108, 8.3032, 15.6334>, <4.3518, 9.0748, 15.9327>, <2.2446, 8.5429, 15.0994> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.4808, 5.8342, 30.8297>, 0.3734 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.9271, 3.1381, 27.9069>, <-8.028, 3.8036, 27.2911>, <-8.6486, 2.3878, 27.8052> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.9524, 7.6223, 33.768>, 0.4762 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.9734, 0.6172, 23.0713>, <-15.9974, -0.1827, 23.6925>, <-16.3554, 1.6867, 22.6461> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.2765, 8.6938, 19.8385>, 0.4119 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.5203, 4.6937, 32.9242>, <-3.1526, 4.3539, 32.1917>, <-4.616, 4.9173, 32.3746> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.8824, 1.6694, 34.403>, 0.4342 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.9771, 3.0212, 20.589>, <-11.416, 3.0393, 21.6546>, <-9.9125, 3.0653, 20.7749> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3684, 3.9831, 15.8561>, 0.4972 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.3938, 6.6896, 15.1344>, <11.6502, 6.6112, 15.7401>, <12.5159, 6.411, 14.9754> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.4345, 8.0271, 19.1372>, 0.2541 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.1385, 6.4923, 9.0719>, <-10.0276, 5.6055, 9.9365>, <-11.1874, 6.3869, 9.6948> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.1486, 2.5708, 6.9264>, 0.2862 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.955, 6.4637, 28.3301>, <10.0378, 7.4071, 29.086>, <9.7001, 6.5135, 29.1509> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.2978, 3.3311, 30.3253>, 0.458 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.6441, 4.9911, 33.0617>, <10.4516, 4.0644, 33.8743>, <9.663, 5.6838, 32.1213> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.6621, 6.4526, 10.2497>, 0.4241 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.4356, 3.732, 16.8629>, <11.6876, 4.7593, 16.3337>, <12.4149, 2.8385, 16.2111> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.011, 5.025, 6.8503>, 0.4466 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.6967, 7.758, 17.2815>, <-11.7512, 8.5894, 18.3202>, <-11.4719, 8.6128, 17.9624> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.7494, 0.656, 9.3968>, 0.2823 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.1028, 4.8671, 16.9249>, <5.0929, 5.7292, 16.8629>, <4.3178, 3.8045, 17.3636> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.6467, 0.4276, 4.0993>, 0.3638 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.9452, 2.6305, 26.3254>, <14.4048, 3.4924, 26.3224>, <14.9156, 1.9244, 26.5767> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.1773, 4.0542, 27.7224>, 0.269 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.0873, 9.8481, 9.4033>, <9.8783, 9.1548, 9.6257>, <8.4941, 9.0984, 8.9186> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.5401, 2.0403, 20.6892>, 0.4759 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.9736, 0.5708, 28.962>, <9.4732, 0.9587, 27.9805>, <9.6471, 1.6346, 29.472> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.3275, 6.8294, 32.2723>, 0.4893 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.0895, 2.9432, 9.5538>, <-0.008, 3.5454, 10.3578>, <0.5177, 2.2419, 8.8482> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.4418, 3.7437, 25.4048>, 0.4075 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.7424, 7.8421, 15.2819>, <-7.5378, 8.0654, 15.4944>, <-7.0353, 7.4321, 14.7313> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.5851, 4.611, 29.5058>, 0.4722 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <1.9791, 9.268, 4.6446>, <2.6329, 8.4375, 5.4995>, <1.4888, 10.0596, 5.1717> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8508, 5.9213, 32.9716>, 0.3965 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.8858, 1.936, 12.4517>, <5.6568, 2.7427, 13.2279>, <4.3537, 2.0411, 11.5175> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.4179, 2.5146, 13.9421>, 0.4242 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.2383, 6.6379, 22.3811>, <-10.2138, 6.9623, 22.7018>, <-10.1791, 5.6509, 23.26> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.5178, 4.8996, 16.1908>, 0.3204 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.9191, 5.9663, 7.1158>, <-6.4804, 6.5489, 8.0993>, <-5.6676, 5.4152, 8.0034> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.3669, 7.4025, 5.3646>, 0.279 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.5189, 6.8497, 28.3246>, <15.946, 6.76, 28.5806>, <15.7592, 6.3838, 27.4339> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.797, 9.8039, 26.6192>, 0.4228 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.3693, 6.7892, 11.5227>, <-13.894, 5.7087, 11.8517>, <-13.9944, 6.0735, 11.5934> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.5449, 6.7989, 21.5032>, 0.3351 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.3637, 3.2992, 31.677>, <8.6964, 3.4452, 32.6648>, <8.0615, 3.1562, 31.517> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.8939, 6.8662, 24.3847>, 0.3941 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.7215, 8.6171, 28.2291>, <4.9841, 7.745, 27.8685>, <6.527, 7.8735, 27.4239> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.605, 8.1207, 35.1419>, 0.2636 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.086, 7.6222, 15.7083>, <7.6816, 6.561, 15.5482>, <8.8985, 8.0513, 16.1268> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.6229, 7.282, 7.8826>, 0.3078 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.3429, 4.84, 28.7694>, <1.6493, 5.8753, 28.0236>, <1.8425, 4.6755, 28.2541> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.4071, 6.9391, 23.384>, 0.3827 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.5816, 1.3393, 7.7613>, <2.8138, 0.4189, 7.8934>, <4.6708, 2.1425, 7.1906> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.7278, 2.9587, 32.0069>, 0.3351 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.4623, 9.7924, 18.9588>, <12.322, 10.0637, 18.1398>, <12.183, 9.3436, 19.6584> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.0514, 3.2673, 22.3352>, 0.3317 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.1193, 2.5527, 22.1718>, <-14.2664, 1.4831, 22.2256>, <-13.5714, 3.424, 21.6842> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.2344, 8.6335, 27.2219>, 0.4902 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9494, 4.2842, 27.5286>, <5.1295, 4.1979, 26.9912>, <5.0345, 4.8801, 27.7061> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.05, 0.9949, 6.7484>, 0.2918 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.3211, 2.3843, 13.6027>, <-2.9679, 1.9777, 14.1977>, <-1.6359, 3.1484, 14.6597> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.4535, 7.2198, 31.1929>, 0.3408 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.7642, 6.9756, 35.5745>, <11.0625, 5.899, 36.5832>, <11.1122, 7.7702, 36.5455> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.0622, 4.1461, 15.2039>, 0.4491 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.0702, 2.8223, 34.192>, <-5.2382, 2.1613, 33.4758>, <-6.0502, 1.785, 34.4844> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.1229, 3.1754, 17.8438>, 0.4916 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.1985, 2.2129, 31.8303>, <7.4783, 2.2585, 32.1019>, <7.2994, 2.829, 31.2855> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.1195, 8.7573, 31.1811>, 0.373 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.5368, 2.7602, 9.5749>, <-15.2113, 2.3716, 9.5884>, <-13.8302, 3.4737, 9.5925> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.9023, 8.7275, 21.6208>, 0.4057 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.0017, 8.8723, 23.0579>, <-0.8532, 9.9293, 22.5825>, <-0.6307, 7.7853, 23.977> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.1588, 5.1319, 22.9077>, 0.4018 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.2505, 2.4228, 18.2439>, <-7.6427, 1.8846, 19.2818>, <-7.9397, 1.7683, 17.7994> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.2801, 8.2464, 5.3952>, 0.3547 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0297, 8.8736, 23.8808>, <-8.3616, 9.4692, 24.4477>, <-8.7339, 8.3951, 22.925> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.2003, 6.5643, 10.1548>, 0.382 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.1603, 7.1908, 5.8686>, <-7.257, 7.706, 5.9193>, <-7.108, 7.2486, 5.8741> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.8673, 6.0894, 6.8452>, 0.4348 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.2098, 2.3477, 30.1633>, <15.0643, 2.3373, 30.741>, <15.1832, 1.7533, 29.3017> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3236, 8.5185, 34.1769>, 0.4629 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.8374, 3.5096, 21.1026>, <-7.1589, 2.5059, 21.7394>, <-7.8907, 4.2689, 21.8534> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.8453, 8.2401, 34.3127>, 0.4804 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.6311, 2.5634, 18.5756>, <-6.6515, 2.4706, 19.3713>, <-6.8865, 2.552, 18.2619> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.9331, 5.9211, 11.778>, 0.4907 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.2698, 1.2024, 28.06>, <13.2703, 2.0689, 28.5374>, <14.2475, 1.493, 28.2428> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.8588, 9.2087, 11.0377>, 0.299 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.5873, 8.7571, 18.2593>, <-12.4346, 7.7207, 18.7235>, <-12.8401, 9.5144, 18.1773> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <5.233, 6.9779, 26.0135>, 0.3955 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.2256, 8.5724, 15.0529>, <-10.7522, 8.7533, 15.2398>, <-10.3977, 9.1956, 14.429> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.8539, 6.638, 28.3284>, 0.28 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.9049, 4.7584, 30.5451>, <-13.0432, 4.9841, 30.6242>, <-13.638, 4.4124, 30.7926> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.2239, 3.5666, 22.3244>, 0.4635 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.3636, 5.7619, 9.3349>, <-0.8008, 4.6764, 10.0929>, <0.6666, 6.6676, 8.6526> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.4831, 4.5333, 17.6329>, 0.282 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.0842, 3.3882, 23.452>, <-5.3076, 2.9377, 22.6033>, <-6.0926, 3.0353, 23.3513> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.5115, 1.6824, 13.9234>, 0.2916 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.6024, 2.308, 21.5038>, <4.5987, 3.0684, 21.471>, <4.4215, 2.0076, 20.6146> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.6281, 9.0146, 34.632>, 0.3734 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.3992, 1.9088, 9.23>, <-2.0207, 2.5498, 8.9185>, <-1.1541, 1.8302, 9.0238> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.3762, 8.354, 12.0433>, 0.4377 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.0153, 0.5948, 18.8705>, <13.7707, -0.5022, 18.214>, <13.1001, 0.092, 19.3267> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.1792, 8.5231, 27.3817>, 0.4316 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.8192, 7.6547, 31.4892>, <-7.5811, 6.8089, 32.4279>, <-6.4123, 8.2488, 31.9977> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.689, 0.7725, 11.1801>, 0.3025 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.3643, 6.7083, 30.5109>, <-0.0835, 7.2733, 31.2163>, <1.3784, 5.9466, 30.0309> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.6187, 9.6146, 29.1891>, 0.3768 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.5245, 5.3561, 17.4893>, <11.6676, 5.1593, 17.9606>, <11.6454, 5.6359, 16.9264> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.2881, 3.5371, 30.7517>, 0.2757 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.1467, 9.4579, 27.8714>, <-3.053, 8.6027, 26.8981>, <-4.6783, 9.183, 28.0181> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.1061, 6.6983, 25.31>, 0.3881 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.7103, 6.5115, 20.9459>, <1.7377, 6.1693, 21.27>, <1.6477, 6.5406, 20.1877> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.7572, 3.4726, 28.6199>, 0.3839 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.9208, 4.2982, 9.7034>, <5.9852, 5.3431, 8.677>, <7.3642, 3.2557, 9.8289> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.3829, 8.0234, 4.7162>, 0.3847 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.0918, 9.749, 9.2387>, <-8.3972, 9.4647, 9.2105>, <-9.2948, 9.8518, 8.3431> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.4983, 6.1798, 4.707>, 0.2641 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.9484, 2.8635, 22.7639>, <-9.2514, 2.6404, 23.6237>, <-9.033, 3.4384, 22.3422> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.8611, 4.8523, 6.0838>, 0.3278 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.5322, 5.5805, 30.1913>, <-8.4109, 4.5431, 29.9786>, <-8.0663, 4.5159, 29.4227> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.8541, 6.6859, 30.4679>, 0.4883 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.6246, 2.184, 16.1184>, <-3.7913, 1.8354, 16.3985>, <-2.6876, 2.5482, 16.299> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.3562, 7.2821, 14.8111>, 0.3147 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-0.3047, 0.7658, 9.6205>, <-1.3199, 1.0226, 9.5545>, <-0.9803, 0.4061, 9.9536> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.9442, 9.5314, 34.2615>, 0.2516 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.5436, 3.6803, 35.045>, <-6.953, 4.1446, 35.5347>, <-6.7001, 3.9688, 35.798> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.3484, 4.3419, 23.2811>, 0.4694 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.3294, 1.7076, 15.6366>, <6.7686, 1.0836, 14.5972>, <6.9407, 1.4546, 15.7082> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.4057, 5.4225, 25.6952>, 0.4507 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.3304, 7.5994, 16.4409>, <14.8698, 6.7029, 16.6268>, <14.7411, 8.2646, 16.8827> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.5113, 5.4183, 15.74>, 0.3448 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.9898, 0.4714, 5.2051>, <-5.5992, 1.5052, 5.4339>, <-5.3896, -0.4577, 5.5513> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.3575, 4.033, 15.7978>, 0.3757 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.7444, 7.458, 17.2887>, <-7.2084, 8.1239, 16.4018>, <-7.354, 7.953, 17.0427> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.0059, 6.7894, 12.069>, 0.4067 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.0655, 1.9894, 12.7645>, <4.9065, 1.1016, 13.5627>, <3.3005, 2.9358, 12.1955> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.8909, 9.3402, 34.408>, 0.3773 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.7986, 8.1591, 21.1507>, <11.2448, 7.4917, 22.0752>, <10.1891, 8.6333, 21.727> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.3153, 4.4914, 27.3814>, 0.4877 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.7185, 5.2635, 11.7229>, <5.9357, 4.3873, 11.5194>, <6.4758, 4.6939, 12.333> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.6512, 3.4508, 11.4459>, 0.3455 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.7809, 1.0505, 14.8078>, <7.5994, 1.2798, 14.8134>, <8.1854, 2.0696, 15.5357> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.3453, 0.7595, 6.7884>, 0.3404 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.6449, 5.6401, 31.4396>, <-4.642, 5.375, 30.9527>, <-2.837, 4.5922, 31.7707> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.2236, 3.1037, 28.7673>, 0.4062 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.2722, 3.9561, 26.0747>, <7.175, 3.8008, 25.6276>, <5.2119, 4.6233, 25.6716> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.1535, 5.4773, 22.8251>, 0.4051 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.7688, 3.5881, 26.8284>, <12.1782, 3.9908, 26.172>, <11.841, 4.5687, 27.656> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.9843, 5.0493, 14.0808>, 0.3064 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.2175, 6.634, 34.4721>, <4.1846, 7.4646, 33.9981>, <5.3443, 7.2302, 34.4175> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.5057, 1.7942, 6.9437>, 0.3466 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.3304, 1.2885, 21.0002>, <2.9962, 0.4117, 20.1953>, <4.2711, 2.1244, 20.7184> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.917, 3.7901, 19.9399>, 0.2767 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.447, 5.2645, 30.8463>, <4.849, 4.2546, 31.6567>, <3.9535, 4.7528, 31.511> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.5025, 8.2391, 20.1284>, 0.3831 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.184, 1.1296, 31.3949>, <-6.2503, 0.0454, 32.4807>, <-5.6147, 0.665, 31.8654> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.3213, 9.1495, 35.1023>, 0.3763 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.2814, 3.0461, 12.1836>, <-2.343, 3.5697, 11.8344>, <-2.0249, 2.5173, 12.0392> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.8206, 6.2192, 33.0997>, 0.3806 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.8473, 5.624, 24.6316>, <-16.3524, 5.1101, 25.0079>, <-16.7151, 4.7849, 25.1379> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.9233, 2.3974, 22.5813>, 0.4495 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.8966, 9.032, 27.7702>, <-6.3008, 8.2158, 28.3876>, <-6.5405, 8.3932, 27.9206> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.1592, 9.1587, 25.728>, 0.4459 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.6256, 3.0032, 18.8409>, <7.8749, 3.2981, 18.019>, <8.4754, 2.4126, 18.5443> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6444, 2.7385, 10.4949>, 0.2573 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.5724, 5.592, 32.507>, <-4.533, 6.206, 31.7485>, <-4.5313, 6.0018, 31.7087> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.2687, 2.8561, 26.1839>, 0.2782 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.1206, 6.8318, 10.5201>, <8.0609, 5.738, 10.6805>, <9.4566, 6.2141, 10.1409> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.5575, 5.7341, 20.3487>, 0.3408 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.3565, 8.5746, 22.5942>, <-2.135, 7.6389, 23.6808>, <-1.7533, 8.9823, 23.3884> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.0376, 1.1261, 31.0087>, 0.4034 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.2411, 1.9072, 7.9872>, <-15.6081, 2.6792, 7.0085>, <-15.4168, 2.5115, 8.8905> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.5011, 8.222, 20.6704>, 0.386 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.9053, 5.8926, 33.9566>, <5.3255, 6.5191, 34.9538>, <4.0862, 6.6928, 34.3676> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.2861, 4.902, 19.6958>, 0.3286 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.192, 8.4867, 27.2884>, <-9.1501, 7.7252, 26.5684>, <-9.2893, 7.8857, 27.0084> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.4693, 9.3957, 31.9466>, 0.2866 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.7846, 6.0094, 28.6867>, <16.0261, 6.342, 28.3666>, <16.5955, 6.036, 27.8426> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.2469, 2.4121, 15.5276>, 0.4369 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.0401, 4.2119, 34.9458>, <15.9137, 5.3074, 35.7324>, <15.2158, 4.0114, 34.2733> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.5555, 9.8381, 15.5903>, 0.4007 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.5357, 9.2727, 33.44>, <-3.6234, 8.7494, 32.4359>, <-5.2475, 9.1458, 32.4668> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.7803, 8.4624, 30.3219>, 0.3053 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.2658, 3.3957, 27.2131>, <-3.9985, 3.3397, 26.2109>, <-4.4692, 2.9944, 27.6348> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.1923, 6.5572, 33.2026>, 0.4258 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.0916, 9.0847, 16.121>, <-6.8405, 9.448, 15.207>, <-6.62, 9.9223, 15.4153> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.0968, 7.5705, 14.3951>, 0.3908 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.3043, 2.2919, 31.5397>, <1.5041, 3.2925, 31.1884>, <2.0361, 1.3534, 31.9717> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.1353, 9.1731, 4.6704>, 0.2649 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.9087, 2.212, 23.3577>, <13.6514, 1.7295, 23.6362>, <14.1024, 1.6307, 23.0546> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.9623, 9.7484, 16.4575>, 0.4048 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.9349, 0.3083, 20.7219>, <-15.9121, 1.0933, 20.6413>, <-14.392, -0.6056, 20.9368> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.1073, 3.9358, 10.6748>, 0.4933 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-1.4326, 6.1958, 29.1652>, <-1.278, 5.6215, 28.3134>, <-0.5974, 5.2365, 28.734> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.1633, 8.1451, 27.3123>, 0.2514 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.0732, 7.5308, 17.7542>, <-1.2125, 7.1676, 18.5219>, <-1.3986, 6.6691, 18.4494> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.5879, 7.7483, 14.9661>, 0.45 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.8188, 4.9085, 14.8587>, <-3.2189, 4.5801, 15.1363>, <-2.6807, 3.8372, 15.2433> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.6389, 1.9733, 6.1342>, 0.354 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.1543, 5.7355, 17.6734>, <-7.3242, 5.1967, 17.6034>, <-6.4473, 6.0704, 16.6573> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.6206, 9.0052, 14.2907>, 0.3358 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-5.3533, 3.0954, 21.6789>, <-5.4866, 2.2038, 22.5986>, <-6.2535, 3.6923, 20.6805> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.5801, 0.5784, 34.7638>, 0.3554 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.6334, 8.6525, 19.7193>, <5.5547, 7.9596, 18.9299>, <4.2995, 9.6076, 18.8683> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.4099, 8.0681, 25.1397>, 0.3912 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.5845, 7.5267, 4.7529>, <-7.5028, 7.1461, 4.3968>, <-6.943, 7.3675, 3.9704> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <2.6406, 1.5113, 23.854>, 0.2619 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.2637, 1.3448, 18.9177>, <5.1715, 0.7592, 18.9405>, <3.5234, 2.4001, 19.3394> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.5403, 3.464, 20.5168>, 0.2685 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.3178, 3.5357, 23.9159>, <-9.3791, 3.4213, 24.5915>, <-10.5852, 4.5175, 23.7081> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.4737, 7.8468, 10.868>, 0.4333 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.0927, 3.7596, 28.7232>, <2.0827, 3.1798, 29.6767>, <2.6087, 3.635, 28.2937> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.1546, 0.8482, 26.7077>, 0.4949 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-2.105, 8.2304, 35.5792>, <-3.2025, 8.3853, 36.5544>, <-2.3141, 7.1444, 35.3202> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.0867, 9.8025, 29.8292>, 0.3502 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.5556, 8.3241, 9.6379>, <-4.3064, 7.9039, 10.5731>, <-3.624, 9.3403, 10.6013> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.194, 7.6899, 33.5602>, 0.4584 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.8355, 2.8029, 14.233>, <10.8005, 2.5203, 14.8914>, <12.6691, 1.8182, 14.958> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.4334, 7.9698, 22.3822>, 0.4064 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.2113, 4.6831, 4.7574>, <-6.8678, 3.5935, 5.8119>, <-7.0383, 4.3273, 3.7953> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.4989, 5.5648, 20.0709>, 0.2867 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5811, 4.9209, 14.3303>, <-8.9951, 5.6987, 13.6292>, <-9.5465, 4.6349, 14.02> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.0415, 4.2156, 29.1294>, 0.2642 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.2768, 2.7313, 9.9732>, <-0.4873, 2.7434, 10.4291>, <0.4858, 2.0437, 10.7888> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.6778, 3.8323, 28.1005>, 0.3285 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.0249, 7.3296, 29.2055>, <12.9964, 7.8536, 29.2919>, <12.6347, 6.5503, 30.1655> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.3744, 4.4672, 31.3653>, 0.4172 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.6751, 1.9735, 32.0929>, <10.9407, 1.5001, 32.7301>, <9.8394, 2.8519, 32.9958> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.0703, 1.0932, 16.8243>, 0.3527 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.5727, 8.4327, 19.3336>, <7.4988, 8.9678, 19.8456>, <8.5009, 7.5679, 18.8783> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.4434, 5.0051, 4.234>, 0.4744 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.7714, 1.1709, 22.4233>, <8.7504, 1.8354, 22.0448>, <9.9465, 1.0918, 23.0335> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-12.0167, 1.7255, 17.0539>, 0.2924 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.7119, 8.6962, 29.6485>, <11.253, 7.8211, 30.5505>, <11.2877, 8.2138, 28.696> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.5027, 0.9618, 18.9959>, 0.3865 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <15.1112, 7.3869, 6.3874>, <16.0744, 8.1331, 6.0659>, <14.6753, 8.3083, 6.9711> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.9315, 2.7266, 31.8492>, 0.2887 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <9.4065, 1.8569, 8.788>, <8.4457, 1.7363, 7.9214>, <8.6239, 2.895, 8.2797> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <7.9479, 6.023, 4.4911>, 0.3438 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5518, 8.0671, 11.5341>, <-9.8232, 7.8155, 11.6995>, <-9.6022, 7.998, 12.0956> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.6211, 0.7248, 23.8681>, 0.4412 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.1547, 7.6582, 8.0449>, <-6.5784, 6.8405, 7.5337>, <-6.5109, 6.6571, 7.0024> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.5046, 3.4529, 32.047>, 0.4521 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <8.5786, 2.1476, 32.8242>, <8.9565, 1.7609, 32.761>, <7.8957, 2.7724, 33.7549> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-6.956, 1.0939, 24.6863>, 0.4351 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.981, 5.8926, 28.4576>, <-7.7922, 5.5517, 27.5256>, <-6.9779, 5.5235, 28.6019> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.8465, 5.4708, 29.9827>, 0.496 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.7426, 3.2224, 27.364>, <-9.1023, 4.0759, 27.7018>, <-10.7132, 2.4172, 27.1193> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <0.0243, 0.6965, 34.848>, 0.3643 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.4601, 1.959, 30.8789>, <1.8155, 1.8004, 30.8145>, <3.0826, 1.4563, 31.1438> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.9132, 1.6067, 17.5168>, 0.4589 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.6787, 9.6902, 34.7821>, <13.6364, 10.2484, 34.897>, <15.3766, 10.6657, 34.8513> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.0056, 4.7168, 13.6899>, 0.4866 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-6.4526, 5.1491, 8.0211>, <-6.7419, 5.6551, 9.06>, <-6.7758, 4.1208, 8.9712> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.1505, 6.8041, 27.2965>, 0.4363 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <12.5298, 5.282, 16.2327>, <11.4724, 4.2354, 15.1911>, <12.914, 5.5674, 16.5774> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.2349, 4.4165, 15.0139>, 0.352 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.5659, 9.3143, 13.3768>, <-3.8836, 10.2215, 12.5515>, <-3.9792, 8.7088, 14.1564> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-0.7598, 8.9391, 22.9159>, 0.4775 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.9129, 9.6119, 24.5363>, <1.1153, 8.6105, 25.6335>, <0.5432, 9.0443, 25.3079> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.4947, 3.5757, 18.4633>, 0.3802 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.9357, 6.8469, 35.5777>, <-13.221, 6.683, 35.2677>, <-11.8689, 5.969, 35.1213> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.6358, 7.8238, 34.7033>, 0.4341 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.5402, 6.6441, 22.2496>, <-8.8484, 6.2223, 22.7719>, <-8.8312, 5.647, 22.2362> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.6299, 4.5565, 14.9894>, 0.2874 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.8992, 5.3801, 24.1529>, <3.9856, 4.328, 24.6269>, <2.0357, 6.0548, 25.0168> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <15.7329, 1.6877, 35.7103>, 0.3983 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.7425, 3.6891, 31.4911>, <2.4955, 3.5655, 31.5417>, <2.292, 4.4781, 32.2521> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.4203, 3.274, 6.0759>, 0.4247 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.88, 1.3928, 23.8095>, <7.8737, 1.0211, 24.7203>, <7.6679, 2.4195, 24.0723> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <14.3053, 8.1164, 10.2413>, 0.4936 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-13.381, 4.5839, 19.1252>, <-13.922, 5.1637, 18.4451>, <-13.993, 3.806, 19.5154> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.3703, 9.0631, 20.4217>, 0.3493 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.8105, 8.1392, 5.2628>, <3.9822, 8.0055, 5.3714>, <4.1194, 8.3156, 4.4897> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.1036, 5.9979, 23.4217>, 0.4531 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.5694, 4.0381, 35.4437>, <-14.6338, 4.8725, 34.3744>, <-14.3384, 4.7651, 36.3459> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.458, 0.5204, 24.5609>, 0.4507 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.7517, 4.1243, 25.2992>, <2.6676, 3.2233, 25.388>, <1.8846, 3.2749, 26.2931> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.105, 9.2287, 4.2057>, 0.2978 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.0008, 6.5838, 27.7621>, <12.6381, 7.2532, 28.0519>, <12.8731, 7.2026, 28.774> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <9.5288, 5.9589, 35.4329>, 0.4596 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.8295, 9.0678, 9.162>, <-11.8573, 8.2976, 9.5555>, <-10.3701, 9.4134, 8.298> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.2632, 3.4702, 7.8826>, 0.3343 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.1654, 6.9257, 4.3788>, <11.3942, 7.0092, 5.0638>, <10.5325, 6.7016, 4.9591> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-9.1354, 5.8693, 11.195>, 0.3202 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.501, 1.0504, 30.5055>, <-11.2707, 0.7855, 29.4456>, <-12.1034, 0.7001, 31.1664> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.964, 3.788, 33.5462>, 0.3256 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.9032, 6.6869, 31.1289>, <-3.8931, 7.1409, 31.7974>, <-5.179, 7.4547, 31.3986> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.3021, 3.8215, 35.6021>, 0.4711 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.4099, 6.767, 14.0713>, <10.3241, 7.7664, 13.4734>, <9.7886, 7.3113, 14.6096> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.3806, 6.5429, 15.1491>, 0.3915 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <6.9641, 8.457, 16.2947>, <7.4334, 7.8231, 16.2866>, <5.9822, 8.8041, 17.0174> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <4.8376, 8.6885, 19.0586>, 0.4475 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.5248, 2.1344, 9.8933>, <1.9864, 2.2377, 10.4171>, <3.4048, 1.1384, 9.7177> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-10.4271, 0.7031, 15.6688>, 0.4039 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.4958, 9.7155, 5.9137>, <-4.1234, 9.3673, 5.9681>, <-5.3636, 10.5675, 6.7227> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <3.9014, 5.318, 9.9794>, 0.4037 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.425, 3.4722, 19.2482>, <10.5641, 4.1199, 19.8991>, <11.2847, 4.3874, 19.5775> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.9633, 7.709, 6.5687>, 0.4481 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.8589, 4.3975, 4.5611>, <4.0195, 3.7652, 4.6876>, <5.6748, 3.8516, 4.8253> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.1605, 4.8441, 13.3778>, 0.2976 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <13.7435, 0.6934, 9.7211>, <14.0681, 0.8945, 9.3126>, <14.288, 0.0845, 10.1284> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.5385, 9.9085, 31.1451>, 0.2689 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.4354, 8.0222, 14.4601>, <-10.8915, 7.1352, 13.7087>, <-10.3871, 8.3965, 14.9555> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <8.1664, 6.4023, 31.6304>, 0.3522 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-9.2291, 1.8739, 9.6647>, <-8.9389, 1.8822, 10.4421>, <-8.7488, 2.6321, 9.0271> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.1287, 3.6896, 32.5051>, 0.3441 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.8634, 6.1078, 18.3077>, <6.4653, 6.9871, 18.4022>, <6.6133, 5.1949, 19.3196> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <12.6089, 6.3227, 29.1474>, 0.3886 texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <10.4149, 8.5129, 22.9846>, <9.5494, 8.9762, 22.1601>, <10.7054, 7.5414, 23.0943> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.7155, 9.5359, 8.828>, 0.2728 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.4665, 2.1656, 20.484>, <-10.3995, 1.3908, 19.8758>, <-9.6136, 1.9773, 20.2477> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-1.7813, 9.502, 16.2127>, 0.4964 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.511, 3.3129, 27.5914>, <1.5282, 4.0579, 27.1812>, <1.4305, 3.6335, 27.5296> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-2.2311, 7.1129, 26.2193>, 0.3726 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <3.2209, 9.9963, 9.3439>, <2.1214, 9.1608, 9.4687>, <2.531, 9.5537, 8.3552> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.6074, 2.9296, 17.5349>, 0.3878 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.3843, 8.9001, 5.0156>, <5.9271, 9.7924, 4.0855>, <5.102, 8.562, 4.6488> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-7.7314, 8.1256, 14.8722>, 0.4354 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <5.7821, 4.1283, 28.0715>, <4.8085, 4.1591, 28.3316>, <4.9804, 4.0312, 27.373> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-15.6018, 2.6528, 20.0835>, 0.4621 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.2232, 1.1345, 20.5873>, <6.8226, 2.0179, 21.0042>, <8.2918, 1.1882, 20.6522> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.6084, 9.1726, 7.4064>, 0.3402 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <4.4336, 5.8184, 21.1099>, <4.3206, 4.9533, 20.4709>, <3.7534, 6.895, 21.5765> texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.5434, 3.8333, 28.5668>, 0.4543 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.771, 2.1229, 27.2388>, <-12.0958, 1.8488, 26.444>, <-11.7434, 1.2524, 26.8136> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <6.9982, 6.5123, 31.163>, 0.3528 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-10.4709, 2.9189, 31.458>, <-10.6847, 3.0532, 30.7953>, <-10.8359, 2.9287, 31.453> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <11.9792, 4.4569, 17.4376>, 0.3397 texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <0.6617, 4.2132, 7.3968>, <-0.0944, 3.8073, 7.432>, <0.6198, 4.9538, 7.527> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-8.5465, 4.6639, 32.8889>, 0.2953 texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-4.4269, 4.8793, 31.1595>, <-4.9327, 5.1642, 30.9018>, <-4.8951, 4.6641, 30.7777> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.1645, 7.8471, 9.5944>, 0.2932 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <14.8112, 9.7108, 26.583>, <14.9126, 10.1191, 26.4564>, <15.2634, 8.7886, 26.1947> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-5.3706, 5.9477, 4.6495>, 0.2869 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <11.6048, 0.9244, 7.0892>, <11.185, 1.7547, 7.5162>, <10.9786, 1.6686, 7.1036> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-4.8311, 5.5723, 23.978>, 0.4832 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <7.5753, 1.984, 23.2522>, <6.7339, 2.5527, 24.2546>, <8.6367, 1.63, 24.0272> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.5314, 8.9191, 7.9668>, 0.2786 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-8.6277, 3.7168, 18.6736>, <-8.1077, 3.6083, 18.488>, <-9.4085, 3.9151, 18.2053> texture { pigment { rgb <0.8889, 0.8889, 0.8889> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-3.2634, 5.9641, 11.0428>, 0.4474 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-11.2633, 3.5126, 24.0502>, <-10.4495, 4.4944, 22.9522>, <-10.7129, 2.5722, 23.9878> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <13.7234, 7.7445, 29.0852>, 0.3222 texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-12.2543, 8.7075, 27.4628>, <-11.2054, 9.1323, 26.7858>, <-12.567, 7.7067, 27.3315> texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-14.1135, 8.4619, 34.6167>, 0.2717 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-3.8176, 7.8406, 18.0826>, <-4.3621, 8.32, 18.6577>, <-3.5239, 8.2337, 17.9932> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <10.8161, 8.2944, 23.9228>, 0.2645 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <2.5986, 4.9716, 4.505>, <3.2346, 4.7026, 4.6671>, <3.5361, 5.5573, 3.4055> texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-13.1097, 5.6903, 30.9396>, 0.4187 texture { pigment { rgb <0.9365, 0.746, 0.1429> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-14.7794, 9.138, 29.9396>, <-15.6367, 9.1002, 29.5742>, <-15.7168, 8.5288, 31.0091> texture { pigment { rgb <0.8889, 0.2381, 0.1905> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <1.6585, 0.6536, 16.6744>, 0.2898 texture { pigment { rgb <0.2381, 0.6984, 0.2857> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-7.0788, 4.7633, 8.2512>, <-7.9161, 4.2479, 8.6525>, <-7.8768, 4.0401, 8.6587> texture { pigment { rgb <0.9365, 0.4921, 0.0952> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.1764, 0.9571, 18.7074>, 0.3302 texture { pigment { rgb <0.1905, 0.4444, 0.8889> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.1986, 9.7871, 17.1294>, <-16.112, 9.9499, 16.0685>, <-15.6282, 9.6073, 16.6976> texture { pigment { rgb <0.6984, 0.2857, 0.8413> } finish { ambient 0.3968 diffuse 1 } } }
sphere { <-11.0412, 1.6778, 7.1851>, 0.2735 texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 phong 0.3968 phong_size 15 } } }
triangle { <-15.7925, 6.1737, 11.2548>, <-16.3312, 6.0887, 12.1578>, <-16.6053, 6.9174, 11.7698> texture { pigment { rgb <0.1905, 0.7937, 0.7937> } finish { ambient 0.3968 diffuse 1 } } }
